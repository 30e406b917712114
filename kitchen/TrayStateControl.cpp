/*
 * Connects a tray's button, images and state machine to the level. OnInit builds and starts the
 * machine, whose states then write the dish id and flags held here and call back into StageDish,
 * Show and Announce. Taps look for an order that matches the current dish, while long presses play
 * an animation and send the machine back to empty. FireEvent is the way in for everything that
 * changes the food, and it needs OnInit to have run.
 */
#include "kitchen/TrayStateControl.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/layout/ReferenceFields.h"
#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "framework/Messenger.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/TrayStateBase.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/TopBar.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"

void TrayStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("originalImg", &TrayStateControl::originalImg);
    v.Field("stageOneImg", &TrayStateControl::stageOneImg);
    v.Field("stageTwoImg", &TrayStateControl::stageTwoImg);
    v.Field("stageThreeImg", &TrayStateControl::stageThreeImg);
    v.Field("stagePreImg", &TrayStateControl::stagePreImg);
    v.Field("buttonSelf", &TrayStateControl::buttonSelf);
    v.Field("fsmId", &TrayStateControl::fsmId);
    v.Field("fsmGroupId", &TrayStateControl::fsmGroupId);
    v.Field("EmptyAddIndex", &TrayStateControl::EmptyAddIndex);
}

void TrayStateControl::OnInit() {
    fsm_ = GameControl::FsmManager()->CreateFsm<TrayStateControl>(
        DecimalText(fsmId), this,
        Brakel::Fsm::FsmStates<TrayStateControl>(std::make_unique<TrayEmptyState>(), std::make_unique<TrayOriginalState>(),
                                                 std::make_unique<TrayStageOneState>(), std::make_unique<TrayStageTwoState>(),
                                                 std::make_unique<TrayStageThreeState>(), std::make_unique<TrayPreStageState>()));
    // Entering the empty state hides the layers and announces the tray, so images, ids and group
    // must be set by now.
    fsm_->Start<TrayEmptyState>();
    // Listeners are added once the machine exists, because a long press fires an event and
    // FireEvent throws without a machine.
    buttonSelf->Clicked().Add({this, &TrayStateControl::OnSingleClick});
    buttonSelf->OnLongPress().Add({this, &TrayStateControl::OnlongPressClick});
}

void TrayStateControl::OnDes() {
    // Both the board and OnDestroyed call this, so a second call has to do nothing.
    if (!fsm_) return;
    // Without a manager there is nothing to remove the machine from, and only the tray's own
    // reference is dropped.
    if (Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager())
        manager->DestroyFsm<TrayStateControl>(DecimalText(fsmId));
    fsm_.reset();
}

void TrayStateControl::FireEvent(FsmEventID eventId, std::any userdata) {
    if (!fsm_) throw std::logic_error("The tray " + DecimalText(fsmId) + " has no state machine before OnInit");
    fsm_->FireEvent(this, static_cast<int>(eventId), std::move(userdata));
}

int TrayStateControl::StageDish(int stage) const {
    const std::array<int, 2> dishes = GlobalData::Ins()->GetCutFoodStateIndex(stage);
    // The table gives one dish for each food line. If a stage held {7, 9}, group 1 would get 7 and
    // group 2 would get 9.
    return fsmGroupId == 1 ? dishes[0] : dishes[1];
}

void TrayStateControl::Announce(MessageId message) const { Messenger::Broadcast(message, fsmGroupId, fsmId); }

void TrayStateControl::Show(const engine::Handle<engine::gui::Image>& layer, bool shown) {
    // A layer that is not set is skipped, which lets trays without a base item use the same
    // states.
    if (engine::gui::Image* image = layer.Get()) image->Owner().SetActive(shown);
}

void TrayStateControl::OnSingleClick() {
    // The flag keeps a tap from serving food that is being thrown away.
    if (IsTriggerLongPress || cutStateId == kNoFood) return;
    const int price = GlobalData::Ins()->CalcStateSellValue(cutStateId);
    // The tap does not change the state itself; fsmId goes along to identify the tray the dish
    // comes from.
    HallSceneManager::Ins()->OrdersGenerator_->SearchCutDishesIndex(cutStateId, GetTransform().Position(), fsmId, price);
}

void TrayStateControl::OnlongPressClick() {
    if (cutStateId == kNoFood) return;
    // The callback may outlive the tray, so it holds a handle and checks it before setting the
    // flag.
    engine::Handle<TrayStateControl> self(this);
    HallSceneManager::Ins()->finishAnimCtrl->DoFinishAnim(
        cutStateId, GetTransform().Position(), GlobalData::CurrentHall,
        [self] {
            if (TrayStateControl* tray = self.Get()) tray->IsTriggerLongPress = true;
        },
        nullptr);
    // Fired after the animation call, which needs the dish id: entering the empty state resets
    // cutStateId to kNoFood.
    FireEvent(FsmEventID::PlateToEmptyState);
    // Trays teach no lesson: the rubbish lesson is taught on restaurant one's plates.
    if (GlobalData::Ins()->saveData->Guidance_SideGoal_Rubbish() &&
        HallSceneManager::Ins()->OrderCanvas_->TopBar_->SecondGoalType() == SecondGoalType::Rubbish)
        ExtraChoiceDialog::Show(SecondGoalType::Rubbish);
}

void TrayStateControl::OnDestroyed() {
    // Whichever goes first, the board or the tray, the machine goes: a machine left behind would
    // refuse the next level's tray of the same id.
    OnDes();
    // The button may be gone before the tray. Each removal names the same object and method as the
    // Add in OnInit.
    if (DoubleClickButton* button = buttonSelf.Get()) {
        button->Clicked().Remove({this, &TrayStateControl::OnSingleClick});
        button->OnLongPress().Remove({this, &TrayStateControl::OnlongPressClick});
    }
}
