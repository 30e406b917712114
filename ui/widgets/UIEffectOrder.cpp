/*
 * Collects the renderers below the object with their starting sorting orders once, at creation,
 * then places them after an update relative to the nearest ancestor canvas. Placement adds to the
 * recorded orders, not the current ones, so repeating it does not pile up offsets.
 */
#include "ui/widgets/UIEffectOrder.h"

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Renderer.h"

void UIEffectOrder::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("addSortingOrder", &UIEffectOrder::addSortingOrder);
    v.Field("once", &UIEffectOrder::once);
}

void UIEffectOrder::OnCreate() {
    // Inactive children count too: an effect often switches its parts on later.
    for (engine::gui::Renderer* renderer : Owner().GetComponentsInChildren<engine::gui::Renderer>(true)) {
        // Both lists grow together, since index i pairs a renderer with its starting order.
        renderers.emplace_back(renderer);
        originSortOrder.push_back(renderer->SortingOrder());
    }
    if (auto* own = GetComponent<engine::gui::Canvas>()) {
        selfCanvas = own;
        selfCanvasOriginOrder = own->SortingOrder();
    }
}

engine::gui::Canvas* UIEffectOrder::FindParentCanvas() const {
    // Starts at the parent, so a canvas on this object is never its own base.
    for (engine::SceneObject* object = Owner().Parent(); object; object = object->Parent())
        if (auto* found = object->GetComponent<engine::gui::Canvas>()) return found;
    return nullptr;
}

void UIEffectOrder::OnAfterUpdate() {
    canvas = FindParentCanvas();
    if (!canvas) {
        // Returning here skips the once check, so the component stays enabled and can try again.
        engine::Log::Error("canvas not found in parent");
        return;
    }
    const int base = canvas->SortingOrder() + addSortingOrder;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::gui::Renderer* renderer = renderers[i].Get();
        if (!renderer) continue;
        renderer->SetSortingLayer(canvas->SortingLayer());
        // With canvas order 10, addSortingOrder 1 and a starting order of 2, the renderer gets 13.
        renderer->SetSortingOrder(base + originSortOrder[i]);
    }
    if (engine::gui::Canvas* own = selfCanvas.Get()) own->SetSortingOrder(base + selfCanvasOriginOrder);
    if (once) SetEnabled(false);
}
