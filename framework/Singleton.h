#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"

// Base of the game's single-instance components: T is the component class itself. The component
// registers itself as Ins at creation; at its destruction Ins is cleared only if it is still the
// registered one. Nothing creates a T on demand: Ins reads as null before the first is created
// and once the registered one is gone.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static engine::Handle<T> Ins() { return _instance; }

protected:
    // A subclass with its own creation or destruction hook calls these from it.
    void OnCreate() override {
        engine::StaticReset::Register(&ResetInstance);
        _instance = static_cast<T*>(this);
    }
    void OnDestroyed() override {
        if (_instance.Get() == this) _instance.Reset();
    }

private:
    static void ResetInstance() { _instance.Reset(); }

    inline static engine::Handle<T> _instance;
};
