#pragma once

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "kitchen/HallBoardBase.h"
#include "kitchen/ModWindowHall.h"

// The board of one restaurant, T, reached through T's own Ins once shown; T::kScreen names its
// screen template.
template <class T>
class HallBoardOf : public HallBoardBase {
public:
    static engine::Handle<T> Ins() { return instance_; }
    // Covers the level's hall stack with the board.
    static void Show() { ModWindowHall::Ins()->Cover({T::kScreen}, false, {}); }

    void OnUIShow(const VUI::UIArgs& args) override {
        HallBoardBase::OnUIShow(args);
        engine::StaticReset::Register(&ResetInstance);
        instance_ = static_cast<T*>(this);
    }

private:
    static void ResetInstance() { instance_.Reset(); }

    inline static engine::Handle<T> instance_;
};
