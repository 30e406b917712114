#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/UIItem.h"

namespace VUI {

class UIStack;

// The instances of the templates pushed together (typically a dimming background and a dialog), in
// template order, with their container object when the stack makes one.
class UIGroup {
public:
    // Spawns every template from the stack's pool and wraps it; the stack hears OnUIGroupCreated.
    UIGroup(UIStack& stack, const std::vector<PrefabPtr>& prefabs);

    engine::Handle<engine::SceneObject> gameObject;
    engine::Handle<UIStack> Stack;
    std::vector<UIItem> Items;

    // Gives every instance back to the pool, then destroys the container.
    void Despawn(bool destroy);
    // Re-takes every item's instance from the pool.
    void Spawn();
    // The notifications below skip items whose instance is gone.
    void SendEnterStack(const UIArgs& args) const;
    void SendLeaveStack() const;
    void SendBeenOverlay() const;
    void SendDeOverlay() const;
    // For the page: every item, alive or not (the item skips dead behaviours).
    void SendBeenCover() const;
    void SendDeCover() const;
    void SetActive(bool active) const;

private:
    template <class Send>
    void ForLiveItems(Send send) const {
        for (const UIItem& item : Items)
            if (item.Instance) send(item);
    }
};

}  // namespace VUI
