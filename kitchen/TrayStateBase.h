#pragma once

#include "engine/core/TypeNames.h"
#include "kitchen/StationState.h"
#include "kitchen/TrayStateControl.h"

// Base of the tray's six states.
class TrayStateBase : public StationState<TrayStateControl> {
protected:
    // A tray with food goes back to empty when served or thrown away.
    void EmptyOnServe();
};

// Nothing on the tray: it waits for its pre-stage item and, with EmptyAddIndex, for cooked food.
class TrayEmptyState : public TrayStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// The plain food, waiting for either dosing.
class TrayOriginalState : public TrayStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// The food with the first dosing, waiting for the second.
class TrayStageOneState : public TrayStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// The food with the second dosing, waiting for the first.
class TrayStageTwoState : public TrayStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

// No transition leads here.
class TrayStageThreeState : public TrayStateBase {
protected:
    void OnEnter(IFsm* fsm) override;
};

// The base item is on the tray, which waits for cooked food.
class TrayPreStageState : public TrayStateBase {
protected:
    void OnInit(IFsm* fsm) override;
    void OnEnter(IFsm* fsm) override;
    void OnLeave(IFsm* fsm, bool isShutdown) override;
};

FK_TYPE_NAME(TrayEmptyState, "TrayEmptyState")
FK_TYPE_NAME(TrayOriginalState, "TrayOriginalState")
FK_TYPE_NAME(TrayStageOneState, "TrayStageOneState")
FK_TYPE_NAME(TrayStageTwoState, "TrayStageTwoState")
FK_TYPE_NAME(TrayStageThreeState, "TrayStageThreeState")
FK_TYPE_NAME(TrayPreStageState, "TrayPreStageState")
