/*
 * Runs a stack of pages, where the last group of the last page is the current screen. Cover starts
 * a new page and hides the one beneath, while Overlay adds a group to the top page and leaves the
 * others visible. Back and BackTo undo this through PopGroup, then wake what has come to the top
 * and renumber the canvases.
 */
#include "ui/UIStack.h"

#include <stdexcept>

#include "data/json/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/Reparent.h"
#include "ui/SceneObjectExtension.h"

namespace VUI {
namespace {

// Run before any change, because a null template would otherwise throw from the pool after the
// screen below had already been paused.
void RequirePrefabs(const std::vector<PrefabPtr>& prefabs, const std::string& stack) {
    for (const PrefabPtr& prefab : prefabs)
        if (!prefab) throw std::invalid_argument("The screen stack \"" + stack + "\" was given a missing template");
}

}  // namespace

void UIStack::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("CreateGroupGameObject", &UIStack::CreateGroupGameObject);
    v.Field("CreateCanvasPerObject", &UIStack::CreateCanvasPerObject);
    v.Field("CanvasSortOffset", &UIStack::CanvasSortOffset);
}

void UIStack::OnCreate() {
    UIPool::OnCreate();
    // May be empty; UpdateCanvasOrder then counts from 0 and leaves the sorting layers alone.
    ThisCanvas = GetComponent<engine::gui::Canvas>();
}

std::shared_ptr<UIGroup> UIStack::Cover(const std::vector<PrefabPtr>& prefabs, bool, const UIArgs& args) {
    RequirePrefabs(prefabs, Name());
    if (!Pages.empty()) {
        // Pause hooks run while the page is still active; ShowTopPage mirrors this by activating
        // before it resumes.
        Pages.back().SendBeenCover();
        Pages.back().SetActive(false);
    }
    Pages.emplace_back();
    auto group = std::make_shared<UIGroup>(*this, prefabs);
    Pages.back().Groups.push_back(group);
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

std::shared_ptr<UIGroup> UIStack::Overlay(const std::vector<PrefabPtr>& prefabs, const UIArgs& args) {
    RequirePrefabs(prefabs, Name());
    if (Pages.empty()) Pages.emplace_back();
    // Groups further down were already paused when they were overlaid themselves.
    if (!Pages.back().Groups.empty()) Pages.back().Groups.back()->SendBeenOverlay();
    auto group = std::make_shared<UIGroup>(*this, prefabs);
    Pages.back().Groups.push_back(group);
    UpdateCanvasOrder();
    group->SendEnterStack(args);
    return group;
}

void UIStack::PopGroup(bool destroy) {
    // Needs a non-empty top page. The copy keeps the group alive through its close hooks after it
    // has left the list.
    std::shared_ptr<UIGroup> group = Pages.back().Groups.back();
    Pages.back().Groups.pop_back();
    group->SendLeaveStack();
    group->Despawn(destroy);
    if (Pages.back().Groups.empty()) Pages.pop_back();
}

void UIStack::ShowTopPage() {
    Pages.back().SetActive(true);
    Pages.back().SendDeCover();
}

void UIStack::Back(bool destroy) {
    if (Pages.empty()) {
        engine::Log::Error("没有任何界面可以回退");
        return;
    }
    const std::size_t pagesBefore = Pages.size();
    PopGroup(destroy);
    // An unchanged page count means the popped group was an overlay, so the group below it
    // resumes; otherwise a whole page went and the one beneath must be shown again.
    if (Pages.size() == pagesBefore) {
        Pages.back().Groups.back()->SendDeOverlay();
    } else if (Pages.empty()) {
        return;
    } else {
        ShowTopPage();
    }
    UpdateCanvasOrder();
}

void UIStack::BackTo(const std::shared_ptr<UIGroup>& group, bool destroy) {
    if (Pages.empty()) {
        engine::Log::Error("fail");
        return;
    }
    bool crossedPage = false;
    bool lastLeftPage = false;
    // With pages [A, B] and [C], going back to A pops C and then B, so A's page is shown again and
    // A also loses its overlay. Going back to B pops only C, and B, never overlaid, gets just the
    // uncover. A group not on the stack empties it.
    while (Pages.back().Groups.back() != group) {
        const std::size_t pagesBefore = Pages.size();
        PopGroup(destroy);
        lastLeftPage = Pages.size() == pagesBefore;
        if (Pages.empty()) return;
        crossedPage = crossedPage || !lastLeftPage;
    }
    if (crossedPage) ShowTopPage();
    if (lastLeftPage) group->SendDeOverlay();
    UpdateCanvasOrder();
}

UIItem UIStack::PrefabToUIItem(const PrefabPtr& prefab, engine::SceneObject* parent) {
    engine::SceneObject* ins = UIPool::Spawn(prefab);
    if (parent) engine::gui::Reparent(*ins, parent, true);
    engine::gui::Canvas* canvas = nullptr;
    if (CreateCanvasPerObject) {
        // A reused instance may still carry the canvas from its earlier use.
        canvas = &SceneObjectExtension::GetOrAddComponent<engine::gui::Canvas>(*ins);
        SceneObjectExtension::GetOrAddComponent<engine::gui::PointerHitTarget>(*ins);
    }
    return UIItem(prefab, *ins, canvas);
}

void UIStack::UpdateCanvasOrder() {
    if (!CreateCanvasPerObject || Pages.empty()) return;
    const engine::gui::Canvas* base = ThisCanvas.Get();
    int n = 0;
    for (const auto& group : Pages.back().Groups) {
        for (const UIItem& item : group->Items) {
            engine::SceneObject* ins = item.Instance.Get();
            engine::gui::Canvas* canvas = item.InstanceCanvas.Get();
            if (!ins || !canvas || !ins->ActiveSelf()) continue;
            canvas->SetOverrideSorting(true);
            if (base) canvas->SetSortingLayer(base->SortingLayer());
            // With a base order of 10 and an offset of 5, three active items get 10, 15 and 20; if
            // the second is inactive, the third gets 15.
            canvas->SetSortingOrder((base ? base->SortingOrder() : 0) + CanvasSortOffset * n);
            ++n;
        }
    }
}

}  // namespace VUI
