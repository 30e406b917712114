#pragma once

#include <any>

#include "engine/core/TypeNames.h"
#include "kitchen/ComalStateBase.h"

// Nothing on the griddle: it hides its food and ring, takes no taps, and tells the board it is free
// while it is in this state.
class ComalEmptyState : public ComalStateBase {
protected:
    void OnInit(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnEnter(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<ComalStateControl>* fsm, bool isShutdown) override;

private:
    void OnTransform2Cooking(Brakel::Fsm::IFsm<ComalStateControl>* fsm, const std::any& sender, const std::any& userData);
};

FK_TYPE_NAME(ComalEmptyState, "ComalEmptyState")
