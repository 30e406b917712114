/*
 * Ends a won level: the static entry marks the level as over and opens the dialog, and showing it
 * pays the rewards, saves the progress and freezes time until the dialog closes. The payout sits
 * in OnUIShow itself, not behind a button, so each showing counts as one win. gameOverCoinNum
 * carries the paid sum over to the video callback, which pays it a second time. Both exit buttons
 * load the lobby and differ only in the next-level flag.
 */
#include "kitchen/LevelSucceedDialog.h"

#include <optional>

#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/DecimalText.h"
#include "framework/assets/Config.h"
#include "kitchen/GameOverCtrl.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/ModWindowDialog.h"
#include "lobby/UI/AudioManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModDailyTask.h"
#include "ui/ButtonBinding.h"

void LevelSucceedDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("cutLevelIndex", &LevelSucceedDialog::cutLevelIndex);
    v.Field("diamondNumText", &LevelSucceedDialog::diamondNumText);
    v.Field("coinNumText", &LevelSucceedDialog::coinNumText);
    v.Field("comboRewardText", &LevelSucceedDialog::comboRewardText);
    v.Field("doubleCoinBtnObj", &LevelSucceedDialog::doubleCoinBtnObj);
    v.Field("nextBtn", &LevelSucceedDialog::nextBtn);
    v.Field("closeBtn", &LevelSucceedDialog::closeBtn);
}

void LevelSucceedDialog::Show() {
    if (ModWindowDialog::IsLevelOver("LevelSucceedDialog")) return;
    // The flag goes up before the dialog opens, so a second call stops at the check above and the
    // rewards are not paid twice.
    ModWindowDialog::SetLevelOver();
    ModWindowDialog::OpenDialog("LevelSucceedDialog", true);
}

void LevelSucceedDialog::OnCreate() {
    VUI::BindButton(this, doubleCoinBtnObj, "doubleCoinBtnObj", &LevelSucceedDialog::OnDoubleCoinClick);
    VUI::BindButton(this, nextBtn, "nextBtn", &LevelSucceedDialog::OnNextBtnClick);
    VUI::BindButton(this, closeBtn, "closeBtn", &LevelSucceedDialog::OnCloseBtnClick);
}

void LevelSucceedDialog::OnUIShow(const VUI::UIArgs&) {
    GlobalData& player = *GlobalData::Ins();
    player.FinishGameNum(player.FinishGameNum() + 1);
    player.saveData->LevelWinNum(player.saveData->LevelWinNum() + 1);

    const auto [mainIndex, secondIndex] = player.dataCtrl->GetCutMainAndSecondIndex(GlobalData::CurrentLevel);
    const int diamonds = player.dataCtrl->GetLvDiamindNum(GlobalData::CurrentLevel);
    int coins = HallSceneManager::Ins()->OrderCanvas_->TopBar_->GameoverCoinNum();
    cutLevelIndex->SetContent(DecimalText(mainIndex) + " - " + DecimalText(secondIndex));
    diamondNumText->SetContent(DecimalText(diamonds));
    comboRewardText->SetContent("+" + DecimalText(GameOverCtrl::ComboReward));
    // The doubling comes before both the payout and gameOverCoinNum, so the video repeats the
    // doubled sum: 50 earned coins become 100 here, and a watched video adds 100 more, 200 in all.
    if (GlobalData::IsOpenDoubleCoin) coins *= 2;
    player.DiamondNum(player.DiamondNum() + diamonds);
    player.CoinsNum(player.CoinsNum() + coins);
    coinNumText->SetContent(DecimalText(coins));
    gameOverCoinNum = coins;

    // Both indices were read before this call changes the stored progress, so the title above and
    // the index saved below refer to the level just won.
    RecordStars(secondIndex);
    if (!player.IsFinishGuidance()) doubleCoinBtnObj->SetActive(false);
    UI::AudioManager::PlaySfx("Audio/LevelComplete");
    const UI::Config& tuning = *UI::Config::Ins();
    player.PiggBankNum(player.PiggBankNum() + engine::Random::Shared().Int(tuning.pigBankMinNum, tuning.pigBankMaxNum));
    ModDailyTask::Ins()->AddProgress(DailyTaskType::PassImmediately, 1);
    GameClient::StatEvent::通过关卡.Trigger(GameClient::StatEvent::Params{{"关卡ID", GlobalData::CurrentLevel}});
    // Packs restaurant and main index into one number: restaurant 2 with main index 7 gives 207.
    // The parts stay separable only while the main index is below 100.
    player.saveData->CutWinLevelIndex(mainIndex + GlobalData::CurrentHall * 100);
    engine::Time::SetTimeScale(0);
}

void LevelSucceedDialog::RecordStars(int secondIndex) {
    GlobalData& player = *GlobalData::Ins();
    const int key = player.GetCutLevelKey();
    player.SetLevelIndex(key, secondIndex);
    player.FindNextLevel(key, secondIndex);
    player.ControlLevelUnlock();
}

void LevelSucceedDialog::OnUIClose() { engine::Time::SetTimeScale(1); }

void LevelSucceedDialog::OnDoubleCoinClick() {
    // The video may outlast the dialog, so the callback holds a handle and does nothing once the
    // dialog is gone.
    const engine::Handle<LevelSucceedDialog> self(this);
    if (ModAd* ads = ModAd::Instance().Get())
        ads->ShowVideo("LevelWin_DoubleCoin", [self](bool watched) {
            if (LevelSucceedDialog* dialog = self.Get()) dialog->OnDoubleCoinVideo(watched);
        });
    GameClient::StatEvent::金币翻倍.Trigger(std::nullopt);
}

// An unwatched video pays nothing and leaves the button up for another try; a payment hides it,
// which ends the offer.
void LevelSucceedDialog::OnDoubleCoinVideo(bool watched) {
    if (!watched) return;
    GlobalData& player = *GlobalData::Ins();
    player.CoinsNum(player.CoinsNum() + gameOverCoinNum);
    coinNumText->SetContent(DecimalText(gameOverCoinNum * 2));
    doubleCoinBtnObj->SetActive(false);
}

void LevelSucceedDialog::OnNextBtnClick() {
    engine::SceneManager::LoadScene("Lobby");
    GlobalData::IsOpenNextLevel = true;
}

void LevelSucceedDialog::OnCloseBtnClick() { engine::SceneManager::LoadScene("Lobby"); }
