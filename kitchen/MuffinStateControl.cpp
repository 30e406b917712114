/*
 * Connects a plate's input to its state machine. OnInit creates the machine and subscribes to the
 * button and the tutorial; a tap then offers the current dish to the orders, while a long press or
 * the tutorial starts the bin animation and empties the plate. The states write cutStateId and
 * cutStateTotalPrice through SetFood, and the input handlers read them. OnDestroyed undoes OnInit,
 * and events may be fired only between the two.
 */
#include "kitchen/MuffinStateControl.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/MuffinStateBase.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/RubbishRule.h"
#include "lobby/Tutorial.h"
#include "progress/GlobalData.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenScale.h"

namespace {

Tutorial* LevelTutorial() {
    engine::Handle<HallSceneManager> manager = HallSceneManager::Ins();
    return manager ? manager->Tutorial_.Get() : nullptr;
}

}  // namespace

void MuffinStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("originalImg", &MuffinStateControl::originalImg);
    v.Field("mayonnaiseImg", &MuffinStateControl::mayonnaiseImg);
    v.Field("mappleImg", &MuffinStateControl::mappleImg);
    v.Field("strawberryJamImg", &MuffinStateControl::strawberryJamImg);
    v.Field("cheeseImg", &MuffinStateControl::cheeseImg);
    v.Field("buttonSelf", &MuffinStateControl::buttonSelf);
    v.Field("content", &MuffinStateControl::content);
    v.Field("twAlpha", &MuffinStateControl::twAlpha);
    v.Field("twScale", &MuffinStateControl::twScale);
    v.Field("fsmId", &MuffinStateControl::fsmId);
}

void MuffinStateControl::OnInit() {
    // The text of fsmId is the machine's name, and OnDestroyed looks it up by the same text, so
    // fsmId must not change in between.
    fsm_ = GameControl::FsmManager()->CreateFsm<MuffinStateControl>(
        DecimalText(fsmId), this,
        Brakel::Fsm::FsmStates<MuffinStateControl>(
            std::make_unique<MuffinEmptyState>(), std::make_unique<MuffinOriginalState>(),
            std::make_unique<MuffinWithMayonnaiseState>(), std::make_unique<MuffinWithMapleState>(),
            std::make_unique<MuffinWithMayonnaiseAndStrawberryState>(), std::make_unique<MuffinWithMapleAndCheeseState>()));
    fsm_->Start<MuffinEmptyState>();
    // The levels are read after the machine starts, which works because the empty state computes
    // no price. Starting in a food state would price the dish from an empty list.
    cutHallItemLevelArr = GlobalData::Ins()->GetCutHallItemLevelArr(GlobalData::CurrentHall);
    buttonSelf->Clicked().Add({this, &MuffinStateControl::OnSingleClick});
    buttonSelf->OnLongPress().Add({this, &MuffinStateControl::OnLongPressAction});
    if (Tutorial* tutorial = LevelTutorial())
        tutorial->OnFinishedFoofClick.Add({this, &MuffinStateControl::OnTutorialLongPress});
}

void MuffinStateControl::FireEvent(FsmEventID eventId, std::any userdata) {
    if (!fsm_) throw std::logic_error("The plate " + DecimalText(fsmId) + " has no state machine before OnInit");
    fsm_->FireEvent(this, static_cast<int>(eventId), std::move(userdata));
}

// After a long press has thrown the dish away, the flag keeps a tap from also counting as a serve.
void MuffinStateControl::OnSingleClick() {
    if (IsTriggerLongPress) return;
    HallSceneManager::Ins()->OrdersGenerator_->SearchCutDishesIndex(cutStateId, GetTransform().Position(), fsmId,
                                                                    cutStateTotalPrice);
}

// Uses the levels stored by OnInit, so an upgrade made later does not change this plate's prices.
int MuffinStateControl::CalcStateSellValue(int FoodId) const {
    return GlobalData::Ins()->CalcStateSellValue(FoodId, cutHallItemLevelArr);
}

void MuffinStateControl::SetFood(int dishId) {
    cutStateId = dishId;
    cutStateTotalPrice = CalcStateSellValue(dishId);
}

// An unset layer is skipped; otherwise the image's whole object is switched, children included.
void MuffinStateControl::Show(const engine::Handle<engine::gui::Image>& layer, bool shown) {
    if (engine::gui::Image* image = layer.Get()) image->Owner().SetActive(shown);
}

void MuffinStateControl::OnLongPressAction() {
    if (cutStateId == kNoFood) return;
    // The rule for wasted food is applied only on this path; the tutorial's throw-away goes
    // straight to ThrowAway.
    RubbishRule::OnThrowAway();
    ThrowAway(cutStateId);
}

void MuffinStateControl::OnTutorialLongPress(int foodState) {
    if (cutStateId == kNoFood) return;
    ThrowAway(foodState);
}

// The dish id comes by value because the event at the end moves the plate to the empty state,
// which resets cutStateId to -1. The animation therefore gets its dish, for example 3, before the
// plate forgets it.
void MuffinStateControl::ThrowAway(int dishId) {
    engine::Handle<MuffinStateControl> self(this);
    HallSceneManager::Ins()->finishAnimCtrl->DoFinishAnim(
        dishId, GetTransform().Position(), GlobalData::CurrentHall,
        [self] {
            // The animation may call back after the plate is gone, hence the handle.
            if (MuffinStateControl* plate = self.Get()) plate->IsTriggerLongPress = true;
        },
        nullptr);
    FireEvent(FsmEventID::PlateToEmptyState);
}

// A plate that never ran OnInit has no machine and no subscriptions, so there is nothing to undo.
// The manager, the button and the tutorial may each have gone first during scene teardown, so each
// is checked separately.
void MuffinStateControl::OnDestroyed() {
    if (!fsm_) return;
    if (Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager())
        manager->DestroyFsm<MuffinStateControl>(DecimalText(fsmId));
    fsm_.reset();
    if (DoubleClickButton* button = buttonSelf.Get()) {
        button->Clicked().Remove({this, &MuffinStateControl::OnSingleClick});
        button->OnLongPress().Remove({this, &MuffinStateControl::OnLongPressAction});
    }
    if (Tutorial* tutorial = LevelTutorial())
        tutorial->OnFinishedFoofClick.Remove({this, &MuffinStateControl::OnTutorialLongPress});
}
