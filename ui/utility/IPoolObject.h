#pragma once

namespace OrloUtility {

// A component on an instance's root object that wants to hear when a Pool that sends pool messages
// hands the instance out or takes it back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // The instance has just been handed out and activated.
    virtual void OnPoolSpawn() = 0;
    // The instance has just been deactivated on its way back into the pool.
    virtual void OnPoolDespawn() = 0;
};

}  // namespace OrloUtility
