#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "ui/UIBehaviour.h"

// The fail dialog: takes a stamina point, shows how far the player got, may ask for interstitials
// and offers to play again, to upgrade the restaurant or to leave.
class LevelFailDialog : public VUI::UIBehaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Set in the screen template.
    engine::Handle<engine::gui::Text> cutLvIndexText;
    engine::Handle<engine::gui::Button> UpgradeBtn;
    engine::Handle<engine::SceneObject> MainGoalTran;    // child i: the icon of main goal type i
    engine::Handle<engine::gui::Text> mainGoleTotalNumText;
    engine::Handle<engine::gui::Text> mainGoleFinishNumText;
    engine::Handle<engine::SceneObject> SecondGoalBlock;
    engine::Handle<engine::SceneObject> SecondGoalTran;  // child i: the icon of side goal i + 1
    engine::Handle<engine::SceneObject> WrongImg;
    engine::Handle<engine::SceneObject> RightImg;
    engine::Handle<engine::SceneObject> playAgainBtn;
    engine::Handle<engine::SceneObject> closeBtn;

    // Overlays the dialog on the current page, passing whether the side goal was kept; the level
    // ends here.
    static void Show(bool finishSecondGoal);

    void OnUIShow(const VUI::UIArgs& args) override;
    void OnUIClose() override;
    void OnPlayAgainBtnClick();
    void OnUpdateBtnClick();
    void OnCloseBtnClick();

protected:
    void OnCreate() override;

private:
    void ShowMainGoal();
    // The side goal's icon and mark; false when the level has none.
    bool ShowSecondGoal(bool finishSecondGoal);
    static void ShowChildOnly(engine::SceneObject& parent, int index);
};

FK_TYPE_NAME(LevelFailDialog, "LevelFailDialog")
