/*
 * Runs a seat's order panel as a state machine: the first state resets the panel and moves on at
 * once, the hide state waits for an order, and the show state holds it until it is complete or
 * patience runs out. An order arrives through two events, one that changes the state and one that
 * carries the dishes. OrdersGenerator takes a served dish out of CutOrderFoodIndexDict before its
 * flight lands here, so the two slot maps differ while a dish is in the air. The show state keeps
 * OrdersGenerator's counters, which the hide state reads to detect the win.
 */
#include "kitchen/OrderStateControl.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "framework/assets/Config.h"
#include "kitchen/ExtraChoiceDialog.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/LevelFailDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "ui/UIMod.h"

using Brakel::Fsm::IFsm;

namespace {

// Seconds of patience given back for a landed dish; OnDishLanded caps the sum at the full value.
constexpr float kPatiencePerDish = 5;
constexpr int kGoodMoodLessonLevel = 11001;
constexpr float kIconSpacing = 57;

float FullPatience() { return UI::Config::Ins()->CustomerPatience; }
OrdersGenerator& Orders() { return *HallSceneManager::Ins()->OrdersGenerator_; }
TopBar& Bar() { return *HallSceneManager::Ins()->OrderCanvas_->TopBar_; }

int Event(OrderStateControl::FsmEventID id) { return static_cast<int>(id); }

}  // namespace

void OrderStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("fsmId", &OrderStateControl::fsmId);
    v.Field("patienceImg", &OrderStateControl::patienceImg);
    v.Field("goodMoodImg", &OrderStateControl::goodMoodImg);
    v.Field("twScale", &OrderStateControl::twScale);
    v.Field("OrderBasePool_", &OrderStateControl::OrderBasePool_);
}

void OrderStateControl::OnInit() {
    // The machine is registered under fsmId as text, and OnDestroyed looks it up by the same text,
    // so fsmId must not change in between.
    _fsm = GameControl::FsmManager()->CreateFsm<OrderStateControl>(
        DecimalText(fsmId), this,
        Brakel::Fsm::FsmStates<OrderStateControl>(std::make_unique<OrderInitState>(),
                                                  std::make_unique<OrderHideState>(),
                                                  std::make_unique<OrderShowState>()));
    _fsm->Start<OrderInitState>();
}

void OrderStateControl::FireEvent(FsmEventID eventId, std::any userdata) {
    // Also thrown after OnDestroyed, which drops the machine.
    if (!_fsm) throw std::logic_error("The order panel " + DecimalText(fsmId) + " has no state machine before OnInit");
    _fsm->FireEvent(this, Event(eventId), std::move(userdata));
}

void OrderStateControl::HideCutFinishedDish(int dictKey) {
    FireEvent(FsmEventID::HideOneDishInOrderShowState, dictKey);
}

std::string OrderStateControl::StateName() const {
    return _fsm && _fsm->CurrentState() ? engine::TypeNames::Of(typeid(*_fsm->CurrentState())) : std::string();
}

void OrderStateControl::OnDestroyed() {
    if (!_fsm) return;
    // The manager may already be gone when the scene is torn down; the panel's own reference is
    // dropped either way.
    if (Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager())
        manager->DestroyFsm<OrderStateControl>(DecimalText(fsmId));
    _fsm.reset();
}

void OrderStateControl::ShowHeart(bool shown) {
    if (engine::gui::Image* heart = goodMoodImg.Get()) heart->Owner().SetActive(shown);
}

void OrderStateControl::GiveIconsBack() {
    // An icon destroyed elsewhere leaves an empty handle, which is skipped; its slot is still
    // cleared.
    for (const auto& [slot, icon] : CutOrderObjDict)
        if (engine::SceneObject* object = icon.Get()) OrderBasePool_->Despawn(object, false);
    CutOrderObjDict.clear();
}

void OrderStateControl::OrderInitState::OnEnter(IFsm<OrderStateControl>* fsm) {
    OrderStateControl& panel = *fsm->Owner();
    panel.ShowHeart(false);
    panel.CutOrderFoodIndexDict.clear();
    panel.CutOrderObjDict.clear();
    panel.IsOpenPatience = DataController::Ins()->GetCutLevelOutSideInfo().openPatience == 1;
    // The maps must be empty by now, because the hide state's entry returns whatever icons
    // CutOrderObjDict still holds to the pool.
    ChangeState<OrderHideState>(fsm);
}

// Resets the panel for its next order, then checks for the end of the level. Entering from the
// show state, it counts on that state's OnLeave having already taken this panel off
// cutActiveOrderCount; otherwise the last panel would still count itself as active and the win
// would be missed.
void OrderStateControl::OrderHideState::OnEnter(IFsm<OrderStateControl>* fsm) {
    OrderStateControl& panel = *fsm->Owner();
    panel.twScale->PlayReverse();
    panel.patienceValue = FullPatience();
    panel.IsRunningPatience = false;
    SubscribeEvent(Event(FsmEventID::ChangeToOrderShowState), {this, &OrderHideState::OnShowOrder});
    panel.GiveIconsBack();
    panel.CutOrderFoodIndexDict.clear();
    OrdersGenerator& orders = Orders();
    // Won when no order is waiting, the whole batch has been shown and no panel is still showing
    // one. With a batch of 3, the third panel to close finds 3 >= 3 and 0 active; a panel closing
    // earlier still sees an active one or a waiting order.
    if (!orders.HasOrder() && orders.cutShowedOrderCount >= orders.thisTimeOrderNum &&
        orders.cutActiveOrderCount <= 0) {
        // Starts the count afresh, so that a batch from AddExtraCustomer is measured against its
        // own thisTimeOrderNum.
        orders.cutShowedOrderCount = 0;
        HallSceneManager::Ins()->GameOverCtrl_->GameWin();
        engine::Log::Info("最后一个订单结束.");
    }
}

void OrderStateControl::OrderHideState::OnLeave(IFsm<OrderStateControl>*, bool) {
    UnsubscribeEvent(Event(FsmEventID::ChangeToOrderShowState), {this, &OrderHideState::OnShowOrder});
}

void OrderStateControl::OrderHideState::OnShowOrder(IFsm<OrderStateControl>* fsm, const std::any&,
                                                    const std::any& userData) {
    // The state changes first because the show state subscribes to SendArgsToOrderShowState on
    // entry; fired before that, the order would find no listener and the panel would open empty.
    ChangeState<OrderShowState>(fsm);
    fsm->Owner()->FireEvent(FsmEventID::SendArgsToOrderShowState, userData);
}

void OrderStateControl::OrderShowState::OnEnter(IFsm<OrderStateControl>* fsm) {
    OrderStateControl& panel = *fsm->Owner();
    panel.twScale->PlayForward();
    _mainGoalType = static_cast<MainGoalType>(Bar().cutMainGoalType);
    // Marks the panel for OrdersGenerator::ChooseOrder, which ranks by patience. The countdown
    // itself depends on the separate IsOpenPatience, so the tutorial can halt it without taking
    // the panel out of that ranking.
    if (GlobalData::Ins()->isOpenPatience) panel.IsRunningPatience = true;
    if (_mainGoalType == MainGoalType::GoodMood) {
        panel.ShowHeart(true);
        GlobalSaveData& saved = *GlobalData::Ins()->saveData;
        // The lesson is shown on this one level until its callback marks it finished in the save
        // data.
        if (!saved.IsFinishGoodMood() && GlobalData::CurrentLevel == kGoodMoodLessonLevel) {
            Tutorial& tutorial = *HallSceneManager::Ins()->Tutorial_;
            tutorial.Owner().SetActive(true);
            tutorial.DoGoodModeTu(GuidanceType::GoodMood, panel.goodMoodImg->Owner().GetTransform().Position(),
                                  [] { GlobalData::Ins()->saveData->IsFinishGoodMood(true); });
        }
    }
    OrdersGenerator& orders = Orders();
    // The active count goes down again in OnLeave, while the shown count grows through the batch
    // until the hide state resets it at the win.
    ++orders.cutActiveOrderCount;
    ++orders.cutShowedOrderCount;
    Subscribe(true);
}

void OrderStateControl::OrderShowState::OnLeave(IFsm<OrderStateControl>* fsm, bool isShutdown) {
    Subscribe(false);
    // The level scene is going: nobody is left to free a seat for or to praise.
    if (isShutdown) return;
    OrderStateControl& panel = *fsm->Owner();
    --Orders().cutActiveOrderCount;
    RoleGenerator& customers = *HallSceneManager::Ins()->RoleGenerator_;
    customers.UpdateDynRolesPosDictKeyList(panel.fsmId);
    customers.CallSomeOneLeave(panel.fsmId);
    // Holds the mood from the last OnUpdate. In a good-mood level, a customer who ran out of
    // patience gives no praise, since that same update found the value below half and cleared the
    // flag.
    if (isShowGoodAnim) {
        Bar().SetMainGoalPraiseType(1);
        ModDailyTask::Ins()->AddProgress(DailyTaskType::PraiseConstantly, 1);
    }
}

// Both directions build the handlers from the same object and method, so that unsubscribing names
// exactly what was subscribed. A handler added here must be in both branches.
void OrderStateControl::OrderShowState::Subscribe(bool on) {
    const Brakel::Fsm::FsmEventHandler<OrderStateControl> args{this, &OrderShowState::OnOrderArgs};
    const Brakel::Fsm::FsmEventHandler<OrderStateControl> landed{this, &OrderShowState::OnDishLanded};
    if (on) {
        SubscribeEvent(Event(FsmEventID::SendArgsToOrderShowState), args);
        SubscribeEvent(Event(FsmEventID::HideOneDishInOrderShowState), landed);
    } else {
        UnsubscribeEvent(Event(FsmEventID::SendArgsToOrderShowState), args);
        UnsubscribeEvent(Event(FsmEventID::HideOneDishInOrderShowState), landed);
    }
}

void OrderStateControl::OrderShowState::OnOrderArgs(IFsm<OrderStateControl>* fsm, const std::any&,
                                                    const std::any& userData) {
    OrderStateControl& panel = *fsm->Owner();
    // The event must carry an Order; another type makes any_cast throw.
    const Order& order = std::any_cast<const Order&>(userData);
    // The slot is the dish's position in the order and keys both maps. A dish ordered twice takes
    // two slots, so each unit is served separately.
    for (std::size_t slot = 0; slot < order.size(); ++slot)
        panel.CutOrderFoodIndexDict[static_cast<int>(slot)] = order[slot];
    // The middle slot may be fractional: 3 dishes give 1 and offsets of -57, 0 and 57; 2 dishes
    // give 0.5 and offsets of -28.5 and 28.5.
    const float middle = (static_cast<float>(order.size()) - 1) / 2;
    for (const auto& [slot, dish] : panel.CutOrderFoodIndexDict) {
        engine::SceneObject* icon =
            panel.OrderBasePool_->Spawn(VUI::UIMod<>::GetPrefab(GlobalData::Ins()->OrderSpawnObj(dish)));
        // Side by side, centred on the pool.
        if (auto* rect = icon->GetComponent<engine::gui::LayoutRect>())
            rect->SetAnchoredPosition({(static_cast<float>(slot) - middle) * kIconSpacing, 0});
        panel.CutOrderObjDict[slot] = icon;
    }
    ModAchievement::Ins()->AddProgress(AchievementType::ServingGuests, 1);
}

// While IsOpenPatience is off, the bar, the heart and the time-out all stand still. Otherwise the
// bar shows the remaining share of full patience, and in good-mood levels the heart stays while
// more than half is left: with a full value of 40 it shows at 20.1 and goes at 20.
void OrderStateControl::OrderShowState::OnUpdate(IFsm<OrderStateControl>* fsm, float elapseSeconds, float) {
    OrderStateControl& panel = *fsm->Owner();
    if (!panel.IsOpenPatience) return;
    const float full = FullPatience();
    panel.patienceValue -= elapseSeconds;
    panel.patienceImg->SetFillAmount(panel.patienceValue / full);
    if (_mainGoalType == MainGoalType::GoodMood) {
        isShowGoodAnim = panel.patienceValue > full / 2;
        panel.ShowHeart(isShowGoodAnim);
    }
    if (panel.patienceValue <= 0) RunOutOfPatience(fsm);
}

// Only a level whose second goal is patience reacts with a dialog: the first time a lesson that
// ends in the fail dialog and is then marked as seen, later the extra-choice dialog. In any case
// the customer is given up: the hide state clears the dishes still owed and returns their icons.
void OrderStateControl::OrderShowState::RunOutOfPatience(IFsm<OrderStateControl>* fsm) {
    OrderStateControl& panel = *fsm->Owner();
    if (Bar().SecondGoalType() == SecondGoalType::Patience) {
        if (!GlobalData::Ins()->saveData->Guidance_SideGoal_Patience()) {
            Tutorial& tutorial = *HallSceneManager::Ins()->Tutorial_;
            tutorial.Owner().SetActive(true);
            tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_Patience, [] {
                LevelFailDialog::Show(false);
                GlobalData::Ins()->saveData->Guidance_SideGoal_Patience(true);
            });
        } else {
            ExtraChoiceDialog::Show(SecondGoalType::Patience);
        }
    }
    Messenger::Broadcast(MessageId::OrderPanelEmpty, panel.fsmId);
    ChangeState<OrderHideState>(fsm);
}

// Handles the arrival only, as the slot stopped being owed when the dish was served. It removes
// the icon, gives patience back and starts the goal animation; the order is complete once nothing
// is owed.
void OrderStateControl::OrderShowState::OnDishLanded(IFsm<OrderStateControl>* fsm, const std::any&,
                                                     const std::any& userData) {
    OrderStateControl& panel = *fsm->Owner();
    const int slot = std::any_cast<int>(userData);
    // The slot may have no icon any more; the rest of the arrival still counts.
    if (auto icon = panel.CutOrderObjDict.find(slot); icon != panel.CutOrderObjDict.end()) {
        if (engine::SceneObject* object = icon->second.Get()) panel.OrderBasePool_->Despawn(object, false);
        panel.CutOrderObjDict.erase(icon);
    }
    panel.patienceValue = std::min(panel.patienceValue + kPatiencePerDish, FullPatience());
    FinishAnimCtrl& flights = *HallSceneManager::Ins()->finishAnimCtrl;
    const engine::Vec3 from = panel.Owner().GetTransform().Position();
    const engine::Vec3 goal = Bar().mainGoalPos->GetTransform().Position();
    flights.DoMainGoalAnim(_mainGoalType, from, goal, false);
    ModAchievement::Ins()->AddProgress(AchievementType::GiveDishes, 1);
    ModDailyTask::Ins()->AddProgress(DailyTaskType::HeartyDishes, 1);
    if (!panel.CutOrderFoodIndexDict.empty()) return;
    Messenger::Broadcast(MessageId::OrderPanelEmpty, panel.fsmId);
    // A customer still in a good mood on completion sends a second flight, this one with the last
    // argument set.
    if (_mainGoalType == MainGoalType::GoodMood && isShowGoodAnim) {
        flights.DoMainGoalAnim(MainGoalType::GoodMood, from, goal, true);
        ModAchievement::Ins()->AddProgress(AchievementType::Likes, 1);
    }
    ChangeState<OrderHideState>(fsm);
}
