/*
 * Defines what a tray does in each state of its food, from empty through an optional base item and
 * plain food to the dosings. Entering a state sets the dish id or shows a layer and announces what
 * the tray accepts; leaving withdraws those announcements, so the Add and Remove messages of a
 * state must stay paired. The two dosing flags on the tray outlive the single states and tell
 * whether a dosing is the first or completes the pair.
 */
#include "kitchen/TrayStateBase.h"

using FsmEventID = TrayStateControl::FsmEventID;

namespace {

// The stages of the stage table.
constexpr int kPlain = 0;
constexpr int kFirstDosing = 1;
constexpr int kSecondDosing = 2;
constexpr int kBothDosings = 3;

}  // namespace

void TrayStateBase::EmptyOnServe() { EmptyOn<TrayEmptyState>(); }

void TrayEmptyState::OnInit(IFsm*) {
    // Cooked food may land on an empty tray directly, without passing through the pre-stage.
    ChangeOn<TrayOriginalState>(FsmEventID::SwitchToPlate);
    ChangeOn<TrayPreStageState>(FsmEventID::ChangeToPreStageState);
}

void TrayEmptyState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    // With no dish id, both taps and long presses return early.
    tray.cutStateId = TrayStateControl::kNoFood;
    tray.isEnterOneStage = tray.isEnterTwoStage = false;
    // The other states only show layers, so images pile up as the food is built; this is the one
    // place that clears them all.
    for (const auto* layer : {&tray.originalImg, &tray.stageOneImg, &tray.stageTwoImg, &tray.stageThreeImg, &tray.stagePreImg})
        TrayStateControl::Show(*layer, false);
    if (tray.EmptyAddIndex) tray.Announce(MessageId::AddTrayIndex);
    tray.Announce(MessageId::AddTrayPreIndex);
}

void TrayEmptyState::OnLeave(IFsm* fsm, bool) {
    TrayStateControl& tray = *fsm->Owner();
    // Tests the same flag as OnEnter, so EmptyAddIndex must not change while the tray is empty, or
    // the messages would no longer pair up.
    if (tray.EmptyAddIndex) tray.Announce(MessageId::RemoveTrayIndex);
    tray.Announce(MessageId::RemoveTrayPreIndex);
    // Cleared as the next item arrives, so that food put down after a throw-away can be tapped
    // again.
    tray.IsTriggerLongPress = false;
}

void TrayPreStageState::OnInit(IFsm*) { ChangeOn<TrayOriginalState>(FsmEventID::SwitchToPlate); }

void TrayPreStageState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    TrayStateControl::Show(tray.stagePreImg, true);
    // Sent whatever EmptyAddIndex says, since a tray holding its base item can take cooked food.
    // The dish id is still kNoFood, so the base item can be neither served nor thrown away.
    tray.Announce(MessageId::AddTrayIndex);
}

void TrayPreStageState::OnLeave(IFsm* fsm, bool) { fsm->Owner()->Announce(MessageId::RemoveTrayIndex); }

void TrayOriginalState::OnInit(IFsm*) {
    ChangeOn<TrayStageOneState>(FsmEventID::ChangeToStageOneState);
    ChangeOn<TrayStageTwoState>(FsmEventID::ChangeToStageTwoState);
    EmptyOnServe();
}

void TrayOriginalState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    tray.cutStateId = tray.StageDish(kPlain);
    TrayStateControl::Show(tray.originalImg, true);
    tray.Announce(MessageId::AddDoSingOneIndex);
    tray.Announce(MessageId::AddDosingTwoIndex);
}

void TrayOriginalState::OnLeave(IFsm* fsm, bool) {
    const TrayStateControl& tray = *fsm->Owner();
    // Both are withdrawn whichever dosing arrived; the next state announces its own.
    tray.Announce(MessageId::RemoveDoSingOneIndex);
    tray.Announce(MessageId::RemoveDosingTwoIndex);
}

void TrayStageOneState::OnInit(IFsm*) {
    ChangeOn<TrayStageTwoState>(FsmEventID::ChangeToStageTwoState);
    EmptyOnServe();
}

void TrayStageOneState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    tray.isEnterOneStage = true;
    TrayStateControl::Show(tray.stageOneImg, true);
    // Coming from plain food the second flag is false and the stage is 1; coming from the second
    // dosing it is true and the stage is 3.
    tray.cutStateId = tray.StageDish(tray.isEnterTwoStage ? kBothDosings : kFirstDosing);
    tray.Announce(MessageId::AddDosingTwoIndex);
}

void TrayStageOneState::OnLeave(IFsm* fsm, bool) { fsm->Owner()->Announce(MessageId::RemoveDosingTwoIndex); }

void TrayStageTwoState::OnInit(IFsm*) {
    ChangeOn<TrayStageOneState>(FsmEventID::ChangeToStageOneState);
    EmptyOnServe();
}

void TrayStageTwoState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    tray.isEnterTwoStage = true;
    TrayStateControl::Show(tray.stageTwoImg, true);
    // Mirrors the first dosing: stage 2 straight from plain food, stage 3 if the first dosing is
    // already on.
    tray.cutStateId = tray.StageDish(tray.isEnterOneStage ? kBothDosings : kSecondDosing);
    tray.Announce(MessageId::AddDoSingOneIndex);
}

void TrayStageTwoState::OnLeave(IFsm* fsm, bool) { fsm->Owner()->Announce(MessageId::RemoveDoSingOneIndex); }

void TrayStageThreeState::OnEnter(IFsm* fsm) {
    TrayStateControl& tray = *fsm->Owner();
    tray.cutStateId = tray.StageDish(kSecondDosing);
}
