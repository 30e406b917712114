#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace Scripts::Util::Core {

// A single-instance component base that keeps the first: a later one destroys its own object at
// creation. Destroying the registered instance destroys its object too; a destroyed instance
// counts as absent, so a later component can register.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return _instance.Get(); }

protected:
    // A subclass with its own hooks calls these first.
    void OnCreate() override {
        engine::StaticReset::Register(&ResetInstance);
        if (T* registered = _instance.Get(); registered && !registered->IsDestroying()) {
            Owner().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
    }
    void OnDestroyed() override {
        if (_instance.Get() != this) return;
        _instance.Reset();
        Owner().Destroy();
    }

private:
    static void ResetInstance() { _instance.Reset(); }

    inline static engine::Handle<T> _instance;
};

}  // namespace Scripts::Util::Core
