/*
 * Runs the pause dialog over a level. Showing it writes the level number and hands the current
 * level to the booster panel; its buttons then either resume play or open the exit confirmation.
 * It shares the isChooseInPause flag with that panel, whose toggles write it after the dialog has
 * cleared it.
 */
#include "kitchen/PauseDialog.h"

#include "engine/core/Time.h"
#include "kitchen/ExitConfirmDialog.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

void PauseDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("CutLevelText", &PauseDialog::CutLevelText);
    v.Field("PropsHub_", &PauseDialog::PropsHub_);
    v.Field("continueBtn", &PauseDialog::continueBtn);
    v.Field("closeBtn", &PauseDialog::closeBtn);
    v.Field("exitBtn", &PauseDialog::exitBtn);
}

void PauseDialog::Show() { ModWindowDialog::OpenDialog("PauseDialog", true); }

void PauseDialog::OnCreate() {
    VUI::BindButton(this, continueBtn, "continueBtn", &PauseDialog::OnContinueBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &PauseDialog::OnCloseBtnClick);
    VUI::BindButton(this, exitBtn, "exitBtn", &PauseDialog::OnExitBtnClick);
}

void PauseDialog::OnUIShow(const VUI::UIArgs&) {
    GlobalData& player = *GlobalData::Ins();
    CutLevelText->SetContent(ModWindowDialog::LevelNumberText());
    PropsHub_->ShwoProp(GlobalData::CurrentLevel);
    // Cleared so that a choice recorded in an earlier pause does not count for this one.
    player.isChooseInPause = false;
}

void PauseDialog::OnContinueBtnClick() {
    engine::Time::SetTimeScale(1);
    HallSceneManager::Ins()->CalcPropsNum();
    ModWindowDialog::CloseTopDialog();
}

// Closing goes through the continue handler, so time restarts and the boosters are settled
// whichever button is used.
void PauseDialog::OnCloseBtnClick() { OnContinueBtnClick(); }

void PauseDialog::OnExitBtnClick() { ExitConfirmDialog::Show(); }
