#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ReferenceFields.h"
#include "kitchen/PropsHub.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// Before a level: its title, the stars already won, its goals, the booster toggles, the way to the
// restaurant's upgrade shop and the start. Starting needs a stamina point but takes none.
class LevelChoiceDialog : public VUI::UIBehaviour {
public:
    engine::Handle<::PropsHub> PropsHub_;
    engine::Handle<engine::SceneObject> StarIcons;       // child i: star i + 1, with a child "CompleteImage"
    engine::Handle<engine::SceneObject> MainGoalTran;    // child i: the icon of main goal type i
    engine::Handle<engine::SceneObject> SecondGoalTran;  // child i: the icon of side goal type i + 1
    engine::Handle<engine::gui::Text> TitleText;
    engine::Handle<engine::gui::Text> MainGoalNumText;
    engine::Handle<engine::gui::Button> UpgradeBtn;
    engine::Handle<engine::SceneObject> StartBtn;
    engine::Handle<engine::SceneObject> CloseBtn;
    engine::Handle<engine::SceneObject> updateTip;
    int hallIndex = 1;
    int levelMainIndex = 1;
    int levelSecondIndex = 1;
    int levelNatureIndex = 1;
    int levelIndex = 10101;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Opens nothing unless the star is 1 … 3 and the restaurant 1 … 4.
    static void Show(int hallIndex, int levelMainIndex, int LevelSecondIndex, int levelNature);

    void OnUIShowArgs(int hall, int levelMain, int levelSecond, int levelNature);
    void OnUIResume(bool fromCover) override;
    void OnStartClick();
    void OnUpdateClick();
    void OnCloseBtnClick();

    // The start of the level levelId of restaurant hall, as the start button does it; the
    // tutorial's held handlers call it with the level of the dialog that added them.
    static void EnterLevel(int hall, int levelId);

protected:
    void OnCreate() override;

private:
    void ShowGoals();
    void ShowUpdateTip();
    void AddTutorialHandlers() const;
    static void CountOpening();
};

inline const bool kLevelChoiceDialogShowArgs = VUI::UIShowArgs::Register(&LevelChoiceDialog::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::LevelChoiceDialog, "UI.LevelChoiceDialog")
