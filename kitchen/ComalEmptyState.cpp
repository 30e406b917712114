/*
 * Resets the griddle and offers it for new food. Entering broadcasts its group and id as free,
 * leaving withdraws them, and the Transform2Cooking event starts the cook.
 */
#include "kitchen/ComalEmptyState.h"

#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/ComalCookingState.h"
#include "kitchen/DoubleClickButton.h"

using Brakel::Fsm::IFsm;

void ComalEmptyState::OnInit(IFsm<ComalStateControl>*) {
    SubscribeEvent(static_cast<int>(ComalStateControl::FsmEventID::Transform2Cooking),
                   {this, &ComalEmptyState::OnTransform2Cooking});
}

void ComalEmptyState::OnEnter(IFsm<ComalStateControl>* fsm) {
    ComalStateControl& griddle = *fsm->Owner();
    // Clears every look whichever state came before; ComalBlackState relies on this, as it leaves
    // its own showing.
    ComalStateControl::Show(griddle.cooking, false);
    ComalStateControl::Show(griddle.cookingFinish, false);
    ComalStateControl::Show(griddle.cookingBlack, false);
    griddle.buttonSelf->SetInteractable(false);
    griddle.ShowTimerRing(false);
    Messenger::Broadcast(MessageId::AddComalIndex, griddle.fsmGroupId, griddle.fsmId);
}

// Mirrors the broadcast in OnEnter with the same two ids, so a griddle in use is no longer listed
// as free.
void ComalEmptyState::OnLeave(IFsm<ComalStateControl>* fsm, bool) {
    const ComalStateControl& griddle = *fsm->Owner();
    Messenger::Broadcast(MessageId::RemoveComalIndex, griddle.fsmGroupId, griddle.fsmId);
}

void ComalEmptyState::OnTransform2Cooking(IFsm<ComalStateControl>* fsm, const std::any&, const std::any&) {
    ChangeState<ComalCookingState>(fsm);
}
