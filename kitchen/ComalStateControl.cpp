/*
 * Builds the state machine for one griddle, picks its cooking time and gives the states the few
 * display helpers they share. OnInit has to come first, because FireEvent throws until the machine
 * exists; after that, events pass through FireEvent to the machine with this griddle as sender.
 * OnDestroyed takes the machine down under the same fsmId text it was created with, so fsmId must
 * not change in between.
 */
#include "kitchen/ComalStateControl.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "kitchen/ComalBlackState.h"
#include "kitchen/ComalCookFinishState.h"
#include "kitchen/ComalCookingState.h"
#include "kitchen/ComalEmptyState.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/MultipleAudio.h"
#include "kitchen/TimerImg.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalData.h"

void ComalStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("cooking", &ComalStateControl::cooking);
    v.Field("cookingFinish", &ComalStateControl::cookingFinish);
    v.Field("cookingBlack", &ComalStateControl::cookingBlack);
    v.Field("buttonSelf", &ComalStateControl::buttonSelf);
    v.Field("cookingTime", &ComalStateControl::cookingTime);
    v.Field("cookFinishToBlackTime", &ComalStateControl::cookFinishToBlackTime);
    v.Field("fsmId", &ComalStateControl::fsmId);
    v.Field("fsmGroupId", &ComalStateControl::fsmGroupId);
    v.Field("levelIndex", &ComalStateControl::levelIndex);
    v.Field("sellIndex", &ComalStateControl::sellIndex);
    v.Field("timerImgObj", &ComalStateControl::timerImgObj);
}

void ComalStateControl::OnInit() {
    fsm_ = GameControl::FsmManager()->CreateFsm<ComalStateControl>(
        DecimalText(fsmId), this,
        Brakel::Fsm::FsmStates<ComalStateControl>(std::make_unique<ComalEmptyState>(), std::make_unique<ComalCookingState>(),
                                                  std::make_unique<ComalCookFinishState>(),
                                                  std::make_unique<ComalBlackState>()));
    timerImg = timerImgObj->GetComponent<TimerImg>();
    // Fixed here: a quick cook chosen for the level keeps every cook short even if switched off later.
    cookingTime = GlobalData::IsOpenQuickCook ? kQuickCookSeconds
                                              : static_cast<float>(GlobalData::Ins()->GetCutItemCdTime(levelIndex, sellIndex));
    // Started last, so that a state reading the ring or the cooking time finds the level's values
    // and not the defaults, such as 5 seconds.
    fsm_->Start<ComalEmptyState>();
}

void ComalStateControl::FireEvent(FsmEventID eventId, std::any userdata) {
    // The same error comes after OnDestroyed, which resets the machine.
    if (!fsm_) throw std::logic_error("The griddle " + DecimalText(fsmId) + " has no state machine before OnInit");
    fsm_->FireEvent(this, static_cast<int>(eventId), std::move(userdata));
}

void ComalStateControl::Show(const engine::Handle<engine::gui::Image>& look, bool shown) {
    // A handle that yields no image is skipped, so states can call this without checking first.
    if (engine::gui::Image* image = look.Get()) image->Owner().SetActive(shown);
}

void ComalStateControl::ShowTimerRing(bool shown) {
    if (engine::SceneObject* ring = timerImgObj.Get()) ring->SetActive(shown);
}

MultipleAudio* ComalStateControl::Sizzles() {
    engine::Handle<UI::AudioManager> audio = UI::AudioManager::Ins();
    return audio ? audio->MultipleAudio.Get() : nullptr;
}

void ComalStateControl::OnDestroyed() {
    if (!fsm_) return;
    // Without a manager the griddle only drops its own reference to the machine.
    if (Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager())
        manager->DestroyFsm<ComalStateControl>(DecimalText(fsmId));
    fsm_.reset();
}
