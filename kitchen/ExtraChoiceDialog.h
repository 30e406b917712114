#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/SecondGoalType.h"
#include "ui/UIBehaviour.h"

// A side goal was broken: an extra chance from the stock, for diamonds or for a video forgives it;
// closing it fails the level. Every way out lets the level run on.
class ExtraChoiceDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> ExtraChoiceNumText;
    engine::Handle<engine::SceneObject> PropLackBtn;
    engine::Handle<engine::SceneObject> okBtn;
    engine::Handle<engine::SceneObject> buyBtn;
    engine::Handle<engine::SceneObject> watchVideoBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // Covers the level's dialog stack with the broken side goal; nothing once the level has ended.
    static void Show(SecondGoalType seType);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;
    void OnOKBtnClick();
    void OnBuyPropByDiamond();
    void OnWatchVideoBtnClick();
    void OnCloseBtnClick();

    SecondGoalType SecondGoal() const { return secondGoalType_; }

protected:
    void OnCreate() override;

private:
    void OnExtraChoiceVideo(bool watched);

    SecondGoalType secondGoalType_{};
};

FK_TYPE_NAME(ExtraChoiceDialog, "ExtraChoiceDialog")
