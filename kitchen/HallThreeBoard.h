#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

class TimerImg;

// The kitchen board of restaurant 3: hot dogs (group 1) and fish (group 2), each laid on its base
// item first, the chips fryer and the lemonade machine.
class HallThreeBoard : public HallBoardOf<HallThreeBoard> {
public:
    static constexpr const char* kScreen = "UI/HallThreeBoard";
    static constexpr int kHall = 3;

    // The fryer's portions are the children of ChipsHub, each a button.
    engine::Handle<engine::SceneObject> ChipsHub;
    engine::Handle<TimerImg> ChipsCookerTimeImg;
    engine::Handle<engine::SceneObject> chipsCookerBtn;
    engine::Handle<engine::SceneObject> sausageBtn;
    engine::Handle<engine::SceneObject> basaFishBtn;
    engine::Handle<engine::SceneObject> hotDogBtn;
    engine::Handle<engine::SceneObject> lettuceBtn;
    engine::Handle<engine::SceneObject> soySauceBtn;
    engine::Handle<engine::SceneObject> mustardBtn;
    engine::Handle<engine::SceneObject> lemonBtn;

    int chipCookerLevel = 0;
    int chipCookerCdTime = 0;
    int chipStateFoodId = 2;
    int chipCutSellPrice = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnSausageClick(int group) { OnMainFoodClick_1(group); }
    void OnBasaFishClick(int group) { OnMainFoodClick_2(group); }
    void OnHotDogClick(int group) { OnPreDishClick(group); }
    void OnLettuceClick(int group) { OnPreDishClick(group); }
    void OnSoySauceClick(int group) { OnDosingOneClick(group); }
    void OnMustardClick(int group) { OnDosingOneClick(group); }
    void OnLemonClick(int group) { OnDosingTwoClick(group); }
    // A refill readies as many portions as the fryer's level.
    void OnChipsCookerClick();
    // The portion is served to an order that wants chips; nobody's, it stays.
    void OnChipsClick(int InChipHubIndex);

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(HallThreeBoard, "HallThreeBoard")
