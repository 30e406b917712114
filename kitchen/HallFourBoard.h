#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

class TimerImg;

// The kitchen board of restaurant 4: steaks (group 1) and noodles (group 2) with two dosings each,
// the egg cooker whose eggs go on noodles, the cake griddle whose cakes are served as they are, and
// the iced-tea machine.
class HallFourBoard : public HallBoardOf<HallFourBoard> {
public:
    static constexpr const char* kScreen = "UI/HallFourBoard";
    static constexpr int kHall = 4;

    // The cooked eggs and cakes are the children of these.
    engine::Handle<engine::SceneObject> EggTrayTran;
    engine::Handle<engine::SceneObject> CakeTrayTran;
    engine::Handle<TimerImg> EggCookerTimerImg;
    engine::Handle<TimerImg> CakeComalTimerImg;
    engine::Handle<engine::SceneObject> eggCookerBtn;
    engine::Handle<engine::SceneObject> cakeComalBtn;
    engine::Handle<engine::SceneObject> ripeCakeBtn;
    engine::Handle<engine::SceneObject> ripeEggBtn;
    engine::Handle<engine::SceneObject> steakBtn;
    engine::Handle<engine::SceneObject> noodlesBtn;
    engine::Handle<engine::SceneObject> tomotoBtn;
    engine::Handle<engine::SceneObject> blackPepperBtn;
    engine::Handle<engine::SceneObject> broccoliBtn;

    int eggCookerLevel = 0;
    int cakeComalLevel = 0;
    int eggCookerCdTime = 0;
    int cakeComalCdTime = 0;
    int cakeFoodStateId = 2;
    int cakeSellPrice = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnSteakClick(int group) { OnMainFoodClick_1(group); }
    void OnNoodlesClick(int group) { OnMainFoodClick_2(group); }
    void OnTomotoClick(int group) { OnDosingOneClick(group); }
    void OnBlackPepperClick(int group) { OnDosingOneClick(group); }
    void OnBroccoli(int group) { OnDosingTwoClick(group); }
    // The last ready egg goes on the group's tray waiting for its second dosing; used up only then.
    void OnRipeEggClick(int group);
    void OnDosingWithCheck(int) {}
    // A refill readies as many eggs, or cakes, as the cooker's level.
    void OnEggCookerClick();
    void OnCakeComalClick();
    // The first ready cake is served to an order that wants one; nobody's, it stays.
    void OnRipeCakeClick();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(HallFourBoard, "HallFourBoard")
