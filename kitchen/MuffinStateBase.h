#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/StationState.h"
#include "kitchen/MuffinStateControl.h"

// Base of the plate's six states.
class MuffinStateBase : public StationState<MuffinStateControl> {
protected:
    // A plate with food goes back to empty when served or thrown away.
    void EmptyOnServe();
};

// No food: every layer hidden, the content back in place and visible; the plate waits for a cake.
class MuffinEmptyState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// A plain cake, waiting for maple or mayonnaise.
class MuffinOriginalState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// A cake with mayonnaise, waiting for strawberry jam.
class MuffinWithMayonnaiseState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;

private:
    // The content flies to the world position in the user data, fades and the plate empties.
    void OnFlyToOrderPanel(IFsm* fsm, const std::any& sender, const std::any& userData);
};

// A cake with maple, waiting for cheese.
class MuffinWithMapleState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// A cake with mayonnaise and strawberry jam: it takes nothing more.
class MuffinWithMayonnaiseAndStrawberryState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
};

// A cake with maple and cheese: it takes nothing more.
class MuffinWithMapleAndCheeseState : public MuffinStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
};

FK_TYPE_NAME(MuffinEmptyState, "MuffinEmptyState")
FK_TYPE_NAME(MuffinOriginalState, "MuffinOriginalState")
FK_TYPE_NAME(MuffinWithMayonnaiseState, "MuffinWithMayonnaiseState")
FK_TYPE_NAME(MuffinWithMapleState, "MuffinWithMapleState")
FK_TYPE_NAME(MuffinWithMayonnaiseAndStrawberryState, "MuffinWithMayonnaiseAndStrawberryState")
FK_TYPE_NAME(MuffinWithMapleAndCheeseState, "MuffinWithMapleAndCheeseState")
