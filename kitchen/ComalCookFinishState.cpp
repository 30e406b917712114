/*
 * Holds cooked food until it is taken or burns. A tap is checked against CanSwitch and then sent
 * as an event through the machine, whose handler announces the food and empties the griddle. The
 * burn countdown, when started, runs beside this and leads to ComalBlackState.
 */
#include "kitchen/ComalCookFinishState.h"

#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ComalBlackState.h"
#include "kitchen/ComalEmptyState.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/TimerImg.h"
#include "progress/GlobalData.h"

using Brakel::Fsm::IFsm;

void ComalCookFinishState::OnInit(IFsm<ComalStateControl>* fsm) {
    fsm_ = fsm;
    SubscribeEvent(static_cast<int>(ComalStateControl::FsmEventID::ComalToEmptyState),
                   {this, &ComalCookFinishState::OnComalToEmptyState});
}

void ComalCookFinishState::OnEnter(IFsm<ComalStateControl>* fsm) {
    ComalStateControl& griddle = *fsm->Owner();
    ComalStateControl::Show(griddle.cookingFinish, true);
    griddle.buttonSelf->SetInteractable(true);
    griddle.buttonSelf->Clicked().Add({this, &ComalCookFinishState::OnFinishedFoodTapped});
    griddle.OnButtonClick.Add({this, &ComalCookFinishState::OnFinishedFoodTapped});
    // Both are read as the food finishes: a super cooker switched on now spares this food, while a
    // countdown already running on another griddle goes on.
    if (GlobalData::Ins()->IsFinishGuidance() && !GlobalData::IsOpenNoFireBlack)
        burn_ = griddle.timerImg->FillTimerImgYellowCanStop(griddle.cookFinishToBlackTime,
                                                            ChangeStateWhenDone<ComalBlackState>(fsm));
    // The sound was added by ComalCookingState under the same fsmId, so that id finds the right
    // one to stop.
    if (MultipleAudio* sizzles = ComalStateControl::Sizzles()) sizzles->DestroyAudio(griddle.fsmId);
}

void ComalCookFinishState::OnLeave(IFsm<ComalStateControl>* fsm, bool) {
    ComalStateControl& griddle = *fsm->Owner();
    ComalStateControl::Show(griddle.cookingFinish, false);
    if (DoubleClickButton* button = griddle.buttonSelf.Get())
        button->Clicked().Remove({this, &ComalCookFinishState::OnFinishedFoodTapped});
    griddle.OnButtonClick.Remove({this, &ComalCookFinishState::OnFinishedFoodTapped});
    // ChangeStateWhenDone checks just that this state is current. A countdown left running could
    // therefore burn the next food if the griddle had cooked again and returned here.
    burn_.Kill();
}

// Shared by the button and the griddle's OnButtonClick hook, so both routes obey the same check.
void ComalCookFinishState::OnFinishedFoodTapped() {
    ComalStateControl& griddle = *fsm_->Owner();
    // Nothing when no plate or tray can take the food: it stays, and any countdown goes on.
    if (GlobalData::Ins()->CanSwitch(GlobalData::CurrentHall, griddle.fsmGroupId))
        griddle.FireEvent(ComalStateControl::FsmEventID::ComalToEmptyState);
}

// The food is announced before the change, so listeners hear of it before ComalEmptyState reports
// the griddle as free.
void ComalCookFinishState::OnComalToEmptyState(IFsm<ComalStateControl>* fsm, const std::any&, const std::any&) {
    Messenger::Broadcast(MessageId::Click_Finished_Food, fsm->Owner()->fsmGroupId);
    ChangeState<ComalEmptyState>(fsm);
}
