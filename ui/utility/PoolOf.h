#pragma once

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeName.h"
#include "ui/utility/Pool.h"
#include "ui/utility/PoolCastError.h"

namespace OrloUtility {

// A pool with one static instance: T is the pool class itself. Unlike a Singleton, the destruction
// of any PoolOf<T> clears Ins, even when a later one had replaced it.
template <class T>
class PoolOf : public Pool {
public:
    static engine::Handle<T> Ins() { return _instance; }

protected:
    // A subclass with its own creation or destruction hook calls these from it.
    void OnCreate() override {
        T* self = dynamic_cast<T*>(this);
        if (!self)
            throw PoolCastError("The pool on \"" + Name() + "\" is not a " + engine::TypeName<T>() +
                                " and cannot be its instance");
        engine::StaticReset::Register(&ResetInstance);
        _instance = self;
        Pool::OnCreate();
    }
    void OnDestroyed() override { _instance.Reset(); }

private:
    static void ResetInstance() { _instance.Reset(); }

    inline static engine::Handle<T> _instance;
};

}  // namespace OrloUtility
