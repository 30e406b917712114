/*
 * Starts the cooking timer and the sizzle on entry; the timer's completion moves the griddle to
 * ComalCookFinishState.
 */
#include "kitchen/ComalCookingState.h"

#include "kitchen/ComalCookFinishState.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/TimerImg.h"
#include "progress/GlobalData.h"

using Brakel::Fsm::IFsm;

void ComalCookingState::OnEnter(IFsm<ComalStateControl>* fsm) {
    ComalStateControl& griddle = *fsm->Owner();
    ComalStateControl::Show(griddle.cooking, true);
    griddle.ShowTimerRing(true);
    // The booster is read at every start, so switching it on takes effect from the next cook.
    const float duration = GlobalData::IsOpenQuickCook ? ComalStateControl::kQuickCookSeconds : griddle.cookingTime;
    griddle.timerImg->FillTimerImgGreen(duration, ChangeStateWhenDone<ComalCookFinishState>(fsm));
    // The sound is filed under fsmId, by which ComalCookFinishState later stops it. Group 1 has
    // its own clip; other groups share the second.
    if (MultipleAudio* sizzles = ComalStateControl::Sizzles())
        sizzles->AddOneAudio(griddle.fsmId, griddle.fsmGroupId == 1 ? "Audio/kao1" : "Audio/kao2");
}

// The ring stays visible because the burn countdown may use it next.
void ComalCookingState::OnLeave(IFsm<ComalStateControl>* fsm, bool) {
    ComalStateControl::Show(fsm->Owner()->cooking, false);
}
