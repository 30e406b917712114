#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateBase.h"

// The food is burnt: only a long press (or the burnt-food lesson) clears it. Burning may start the
// burnt-food lesson or break the level's side goal.
class ComalBlackState : public ComalStateBase {
protected:
    void OnInit(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnEnter(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<ComalStateControl>* fsm, bool isShutdown) override;

private:
    void RunBurnRules(ComalStateControl& griddle);
    // Throws the burnt food into the bin and empties the griddle.
    void ClearBlackFood();

    Brakel::Fsm::IFsm<ComalStateControl>* fsm_ = nullptr;
};

FK_TYPE_NAME(ComalBlackState, "ComalBlackState")
