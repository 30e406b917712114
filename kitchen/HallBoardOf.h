#pragma once

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "kitchen/HallBoardBase.h"

// The board of one restaurant, T, reached through T's own Ins while it is shown.
template <class T>
class HallBoardOf : public HallBoardBase {
public:
    static engine::Handle<T> Ins() { return instance_; }

protected:
    void OnCreate() override {
        HallBoardBase::OnCreate();
        engine::StaticReset::Register(&ResetInstance);
        instance_ = static_cast<T*>(this);
    }
    void OnDestroyed() override {
        HallBoardBase::OnDestroyed();
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static void ResetInstance() { instance_.Reset(); }

    inline static engine::Handle<T> instance_;
};
