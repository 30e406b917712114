/*
 * Makes one tab of a row active and the others inactive, switching their marker and content
 * objects. A toggle turning on starts it; turning off is ignored, because a tab is deactivated by
 * the sibling that takes over.
 */
#include "lobby/UI/TabBtn.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace UI {

void TabBtn::OnCreate() {
    _toggle = GetComponent<engine::gui::Toggle>();
    if (engine::gui::Toggle* toggle = _toggle.Get()) toggle->ValueChanged().Add(engine::Delegate<void(bool)>(this, &TabBtn::OnToggleOn));
}

void TabBtn::OnToggleOn(bool active) {
    if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
    if (engine::SceneObject* node = activeNode.Get()) node->SetActive(active);
    if (engine::SceneObject* node = disactiveNode.Get()) node->SetActive(!active);
    isActived = active;
    engine::gui::Toggle* toggle = _toggle.Get();
    engine::SceneObject* row = toggle ? toggle->Owner().Parent() : nullptr;
    if (active && row) {
        const std::vector<engine::SceneObject*> siblings = row->Children();
        for (engine::SceneObject* sibling : siblings) {
            if (!sibling->ActiveInHierarchy()) continue;
            TabBtn* other = sibling->GetComponent<TabBtn>();
            // Passing false ends the recursion here, as only an activated tab goes through its
            // siblings.
            if (other && other != this) other->HandleData(false);
        }
    }
    for (const auto& content : contents)
        if (engine::SceneObject* object = content.Get()) object->SetActive(active);
    onActiveChange.Invoke(active, customArg);
}

// Activation goes through the toggle, whose change event then reaches HandleData; false does
// nothing.
void TabBtn::SetActive(bool active) {
    if (!active) return;
    if (engine::gui::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(true);
}

}  // namespace UI
