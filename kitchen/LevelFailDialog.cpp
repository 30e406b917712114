/*
 * Shows the lost level's result and books the loss. Opening is guarded so that a level ends once;
 * showing then updates the saved counters, fills in both goals from the level data and the top
 * bar, and may ask for ads. The buttons leave by loading a scene, either the level again or the
 * lobby.
 */
#include "kitchen/LevelFailDialog.h"

#include <any>
#include <cstddef>

#include "client/ModAd.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/DecimalText.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "lobby/UI/AudioManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"
#include "ui/MivoGrey.h"

void LevelFailDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("cutLvIndexText", &LevelFailDialog::cutLvIndexText);
    v.Field("UpgradeBtn", &LevelFailDialog::UpgradeBtn);
    v.Field("MainGoalTran", &LevelFailDialog::MainGoalTran);
    v.Field("mainGoleTotalNumText", &LevelFailDialog::mainGoleTotalNumText);
    v.Field("mainGoleFinishNumText", &LevelFailDialog::mainGoleFinishNumText);
    v.Field("SecondGoalBlock", &LevelFailDialog::SecondGoalBlock);
    v.Field("SecondGoalTran", &LevelFailDialog::SecondGoalTran);
    v.Field("WrongImg", &LevelFailDialog::WrongImg);
    v.Field("RightImg", &LevelFailDialog::RightImg);
    v.Field("playAgainBtn", &LevelFailDialog::playAgainBtn);
    v.Field("closeBtn", &LevelFailDialog::closeBtn);
}

void LevelFailDialog::Show(bool finishSecondGoal) {
    // Tested before SetLevelOver, as marking the level first would make this test stop the dialog
    // itself.
    if (ModWindowDialog::IsLevelOver("LevelFailDialog")) return;
    ModWindowDialog::SetLevelOver();
    ModWindowDialog::OpenDialog("LevelFailDialog", false, {finishSecondGoal}, finishSecondGoal ? "true" : "false");
}

void LevelFailDialog::OnCreate() {
    VUI::BindButton(this, playAgainBtn, "playAgainBtn", &LevelFailDialog::OnPlayAgainBtnClick);
    VUI::BindButton(this, UpgradeBtn ? engine::Handle<engine::SceneObject>(&UpgradeBtn->Owner()) : nullptr,
                    "UpgradeBtn", &LevelFailDialog::OnUpdateBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &LevelFailDialog::OnCloseBtnClick);
}

void LevelFailDialog::OnUIShow(const VUI::UIArgs& args) {
    GlobalData& player = *GlobalData::Ins();
    // Each show counts one game, one loss and one stamina, so the dialog must open once per lost
    // level; the guard in Show sees to that.
    player.FinishGameNum(player.FinishGameNum() + 1);
    player.LoseGameNum(player.LoseGameNum() + 1);
    player.StaminaNum(player.StaminaNum() - 1);
    // The argument must be stored as a bool, as Show does; any other type makes any_cast throw.
    const bool finishSecondGoal = std::any_cast<bool>(args.at(0));

    cutLvIndexText->SetContent(ModWindowDialog::LevelNumberText());
    const int* starsNeeded = player.HallUnlockNum().Find(GlobalData::CurrentHall);
    // A hall with no entry needs 0 stars. With 12 needed, 11 stars grey the button and 12 leave it
    // usable.
    MivoGrey::SetBtnDisableGrey(*UpgradeBtn, player.GetCutOwnStarNum() < (starsNeeded ? *starsNeeded : 0));
    ShowMainGoal();
    UI::AudioManager::PlaySfx("Audio/LevelLose");
    ModAd* ads = ModAd::Instance().Get();
    // The loss was counted above, so with noInterTimes at 3 the first ad comes on the fourth loss.
    if (ads && player.LoseGameNum() > ads->noInterTimes) ads->ShowInter("level_lose_inter");
    if (!ShowSecondGoal(finishSecondGoal)) return;
    if (ads && player.IsFinishGuidance()) ads->ShowInter("level_fail_inter");
    engine::Time::SetTimeScale(0);
}

void LevelFailDialog::ShowMainGoal() {
    const auto [type, count] = GlobalData::Ins()->dataCtrl->GetCutLvMainGoalNum(GlobalData::CurrentLevel);
    ShowChildOnly(*MainGoalTran, type);
    mainGoleTotalNumText->SetContent("/" + DecimalText(count));
    mainGoleFinishNumText->SetContent(DecimalText(HallSceneManager::Ins()->OrderCanvas_->TopBar_->CutMainGoalNum()));
}

bool LevelFailDialog::ShowSecondGoal(bool finishSecondGoal) {
    const int goal = static_cast<int>(HallSceneManager::Ins()->OrderCanvas_->TopBar_->SecondGoalType());
    SecondGoalBlock->SetActive(goal > 0);
    if (goal <= 0) return false;
    // Second goal types start at 1 and the children at 0, so type 1 shows child 0. The main goal's
    // type is used as the child index unshifted.
    ShowChildOnly(*SecondGoalTran, goal - 1);
    WrongImg->SetActive(!finishSecondGoal);
    RightImg->SetActive(finishSecondGoal);
    return true;
}

// An index outside the children switches all of them off.
void LevelFailDialog::ShowChildOnly(engine::SceneObject& parent, int index) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i)->SetActive(static_cast<int>(i) == index);
}

// Undoes the time stop of OnUIShow, and changes nothing if time was already running at 1.
void LevelFailDialog::OnUIClose() { engine::Time::SetTimeScale(1); }

void LevelFailDialog::OnPlayAgainBtnClick() { engine::SceneManager::LoadScene("Restaurant"); }

void LevelFailDialog::OnUpdateBtnClick() {
    // The flag is static, so it outlasts the scene change; the close button loads the same scene
    // without setting it.
    GlobalData::isNeedShwoUpgradeBoard = true;
    engine::SceneManager::LoadScene("Lobby");
}

void LevelFailDialog::OnCloseBtnClick() { engine::SceneManager::LoadScene("Lobby"); }
