#pragma once

namespace VUI {

// Components on an instance's root object that want to hear when a pool hands the instance out or
// takes it back. Components on child objects are never asked.
class IUIPoolBehaviour {
public:
    virtual ~IUIPoolBehaviour() = default;
    // The instance has just been handed out and is active.
    virtual void OnUISpawned() = 0;
    // The instance is being given back; it has left the pool's books and is still active.
    virtual void OnUIDespawn() = 0;
};

}  // namespace VUI
