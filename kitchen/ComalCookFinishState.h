#pragma once

#include <any>

#include "engine/core/TypeNames.h"
#include "engine/tween/Tween.h"
#include "kitchen/ComalStateBase.h"

// The food is cooked and waits: a tap hands it on when a plate or tray can take it, and once the
// tutorial is over (without the super cooker) it burns when the red ring fills.
class ComalCookFinishState : public ComalStateBase {
protected:
    void OnInit(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnEnter(Brakel::Fsm::IFsm<ComalStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<ComalStateControl>* fsm, bool isShutdown) override;

private:
    // A tap on the cooked food, or the griddle's OnButtonClick hook.
    void OnFinishedFoodTapped();
    void OnComalToEmptyState(Brakel::Fsm::IFsm<ComalStateControl>* fsm, const std::any& sender, const std::any& userData);

    Brakel::Fsm::IFsm<ComalStateControl>* fsm_ = nullptr;
    // The running burn countdown, if any.
    engine::Tween burn_;
};

FK_TYPE_NAME(ComalCookFinishState, "ComalCookFinishState")
