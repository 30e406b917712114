#pragma once

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "kitchen/ComalStateControl.h"
#include "progress/MainGoalType.h"
#include "ui/KPool/OrderBasePool.h"
#include "ui/TweenScale.h"

// The order panel of one seat: it shows the order of the customer sitting there, counts the
// customer's patience down in levels with patience, shows the good-mood heart, takes delivered dishes
// off and frees the seat when the order is complete or the patience has run out. Its state machine
// is named after fsmId (the seat number + 1). An order is a list of dish ids.
class OrderStateControl : public engine::Behaviour {
public:
    using Order = std::vector<int>;
    using FsmEventID = ComalStateControl::FsmEventID;
    class OrderStateBase;
    class OrderInitState;
    class OrderHideState;
    class OrderShowState;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the scene.
    int fsmId = 0;
    engine::Handle<engine::gui::Image> patienceImg;  // the patience bar (fill amount)
    engine::Handle<engine::gui::Image> goodMoodImg;  // the good-mood heart
    engine::Handle<TweenScale> twScale;              // forward when shown, reverse when hidden
    engine::Handle<OrderBasePool> OrderBasePool_;    // the dish icons

    bool IsOpenPatience = false;     // the countdown may run (the tutorial switches it)
    float patienceValue = 0;         // seconds of patience left
    bool IsRunningPatience = false;  // showing an order in a level with patience
    std::map<int, int> CutOrderFoodIndexDict;                        // slot → dish still owed
    std::map<int, engine::Handle<engine::SceneObject>> CutOrderObjDict;  // slot → icon still shown

    // Makes the machine and starts it; once per panel, by the order generator's set-up.
    void OnInit();
    void FireEvent(FsmEventID eventId, std::any userdata);
    // The served dish of the slot has landed.
    void HideCutFinishedDish(int dictKey);
    // The machine's current state's name; empty before OnInit.
    std::string StateName() const;

protected:
    void OnDestroyed() override;

private:
    void ShowHeart(bool shown);
    void GiveIconsBack();

    std::shared_ptr<Brakel::Fsm::IFsm<OrderStateControl>> _fsm;
};

class OrderStateControl::OrderStateBase : public Brakel::Fsm::FsmState<OrderStateControl> {};

class OrderStateControl::OrderInitState : public OrderStateBase {
protected:
    void OnEnter(Brakel::Fsm::IFsm<OrderStateControl>* fsm) override;
};

class OrderStateControl::OrderHideState : public OrderStateBase {
protected:
    void OnEnter(Brakel::Fsm::IFsm<OrderStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<OrderStateControl>* fsm, bool isShutdown) override;

private:
    void OnShowOrder(Brakel::Fsm::IFsm<OrderStateControl>* fsm, const std::any& sender, const std::any& userData);
};

class OrderStateControl::OrderShowState : public OrderStateBase {
public:
    MainGoalType _mainGoalType = MainGoalType::CoinNum;
    bool isShowGoodAnim = false;

protected:
    void OnUpdate(Brakel::Fsm::IFsm<OrderStateControl>* fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnEnter(Brakel::Fsm::IFsm<OrderStateControl>* fsm) override;
    void OnLeave(Brakel::Fsm::IFsm<OrderStateControl>* fsm, bool isShutdown) override;

private:
    void OnOrderArgs(Brakel::Fsm::IFsm<OrderStateControl>* fsm, const std::any& sender, const std::any& userData);
    void OnDishLanded(Brakel::Fsm::IFsm<OrderStateControl>* fsm, const std::any& sender, const std::any& userData);
    void RunOutOfPatience(Brakel::Fsm::IFsm<OrderStateControl>* fsm);
    void Subscribe(bool on);
};

FK_TYPE_NAME(OrderStateControl, "OrderStateControl")
FK_TYPE_NAME(OrderStateControl::OrderInitState, "OrderStateControl.OrderInitState")
FK_TYPE_NAME(OrderStateControl::OrderHideState, "OrderStateControl.OrderHideState")
FK_TYPE_NAME(OrderStateControl::OrderShowState, "OrderStateControl.OrderShowState")
