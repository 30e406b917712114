#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "kitchen/HallBoardOf.h"

// The kitchen board of restaurant 2: noodles (group 1) and steamed buns (group 2), each with one
// topping, and the tea urn.
class HallTwoBoard : public HallBoardOf<HallTwoBoard> {
public:
    static constexpr const char* kScreen = "UI/HallTwoBoard";
    static constexpr int kHall = 2;

    // The buttons: the two main foods and the two toppings.
    engine::Handle<engine::SceneObject> noodlesBtn;
    engine::Handle<engine::SceneObject> bunBtn;
    engine::Handle<engine::SceneObject> pepersBtn;
    engine::Handle<engine::SceneObject> tianFuDoBtn;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnPepersClick(int group) { OnDosingOneClick(group); }
    void OnTianFuDoClick(int group) { OnDosingOneClick(group); }

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(HallTwoBoard, "HallTwoBoard")
