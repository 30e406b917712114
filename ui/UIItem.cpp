/*
 * Translates stack events into hooks on the behaviours of one instance. Overlay and cover share
 * the pause and resume hooks and differ in the flag: false for overlaid, true for covered.
 */
#include "ui/UIItem.h"

#include <utility>

#include "ui/UIShowArgs.h"

namespace VUI {

UIItem::UIItem(PrefabPtr prefab, engine::SceneObject& instance, engine::gui::Canvas* canvas)
    : Prefab(std::move(prefab)), Instance(&instance), InstanceCanvas(canvas) {
    // Captured once, so a stack behaviour added to the instance later is not notified.
    for (IUIStackBehaviour* behaviour : instance.GetComponents<IUIStackBehaviour>())
        UiStackBehaviours.emplace_back(behaviour);
}

void UIItem::SendEnterStack(const UIArgs& args) const {
    ForBehaviours([&args](IUIStackBehaviour& b) {
        b.OnUIShow(args);
        // Both show hooks of one behaviour run before the next behaviour's; an argument mismatch
        // throws here and ends the round.
        UIShowArgs::Invoke(b, args);
    });
}

void UIItem::SendLeaveStack() const {
    ForBehaviours([](IUIStackBehaviour& b) { b.OnUIClose(); });
}

void UIItem::SendBeenOverlay() const {
    ForBehaviours([](IUIStackBehaviour& b) { b.OnUIPause(false); });
}

void UIItem::SendDeOverlay() const {
    ForBehaviours([](IUIStackBehaviour& b) { b.OnUIResume(false); });
}

void UIItem::SendBeenCover() const {
    ForBehaviours([](IUIStackBehaviour& b) { b.OnUIPause(true); });
}

void UIItem::SendDeCover() const {
    ForBehaviours([](IUIStackBehaviour& b) { b.OnUIResume(true); });
}

}  // namespace VUI
