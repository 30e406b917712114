#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "ui/IUIStackBehaviour.h"
#include "ui/UIPool.h"

namespace VUI {

// One instance of a group: its template, the instance, its own canvas (or none) and the stack
// behaviours its root had when it was wrapped.
class UIItem {
public:
    UIItem(PrefabPtr prefab, engine::SceneObject& instance, engine::gui::Canvas* canvas);

    PrefabPtr Prefab;
    engine::Handle<engine::SceneObject> Instance;
    engine::Handle<engine::gui::Canvas> InstanceCanvas;
    std::vector<engine::Handle<IUIStackBehaviour>> UiStackBehaviours;

    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    void SendBeenCover() const;
    void SendDeCover() const;

private:
    // Calls hook on every captured behaviour still alive, in order.
    template <class Hook>
    void ForBehaviours(Hook hook) const {
        for (const auto& behaviour : UiStackBehaviours)
            if (IUIStackBehaviour* alive = behaviour.Get()) hook(*alive);
    }
};

}  // namespace VUI
