#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateBase.h"

// The food cooks: its look and the green ring show, the sizzle plays, and the ring's completion
// makes the food cooked.
class ComalCookingState : public ComalStateBase {
protected:
    void OnEnter(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<ComalStateControl>* fsm, bool isShutdown) override;
};

FK_TYPE_NAME(ComalCookingState, "ComalCookingState")
