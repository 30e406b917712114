/*
 * Sets up a level scene and charges the boosters chosen for it. The start first checks that the
 * level exists, then publishes the manager, switches on the hall's backgrounds and board,
 * initialises the order, customer and dialog parts, and last takes the boosters from stock and
 * lets time run. The same charging code serves the pause, where it runs only if a choice was made
 * there. The end of the scene clears the messenger.
 */
#include "kitchen/HallSceneManager.h"

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "framework/MessengerHelper.h"
#include "kitchen/HallFourBoard.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "lobby/UI/AudioManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"

namespace {

engine::Handle<HallSceneManager> instance;
const engine::StaticReset resetInstance{[] { instance.Reset(); }};

// One booster chosen for the level: its choice flag, its saved stock and its achievement.
struct ChosenBooster {
    // Points at a static flag, so the choice is read when the booster is charged and not when the
    // table is built.
    const bool* chosen;
    int (GlobalData::*stock)() const;
    void (GlobalData::*setStock)(int);
    AchievementType achievement;
};

// Getter and setter share one overloaded name; the member pointer types in ChosenBooster select
// the right one, so each name stands twice.
const ChosenBooster kChosenBoosters[] = {
    {&GlobalData::IsOpenNoFireBlack, &GlobalData::SuperCookerNum, &GlobalData::SuperCookerNum,
     AchievementType::UseSuperKitchenware},
    {&GlobalData::IsOpenDoubleCoin, &GlobalData::IncomeDoubleNum, &GlobalData::IncomeDoubleNum,
     AchievementType::UseDoubleIncome},
    {&GlobalData::IsOpenQuickCook, &GlobalData::QuickCookNum, &GlobalData::QuickCookNum,
     AchievementType::UseInstantCooking},
};

// Takes one of every chosen booster from its stock and counts its use.
void ChargeChosenBoosters() {
    GlobalData& player = *GlobalData::Ins();
    for (const ChosenBooster& booster : kChosenBoosters) {
        // The flag is read but not cleared, so another call charges the same booster again. With
        // two boosters chosen and stocks of 3 and 1, the stocks become 2 and 0, and the daily task
        // gains 2.
        if (!*booster.chosen) continue;
        (player.*booster.setStock)((player.*booster.stock)() - 1);
        ModAchievement::Ins()->AddProgress(booster.achievement, 1);
        ModDailyTask::Ins()->AddProgress(DailyTaskType::AsDivineHelp, 1);
    }
}

const char* const kMusic[] = {"Audio/BGM1", "Audio/BGM2", "Audio/BGM3", "Audio/BGM4"};

}  // namespace

void HallSceneManager::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("finishAnimCtrl", &HallSceneManager::finishAnimCtrl);
    v.Field("OrdersGenerator_", &HallSceneManager::OrdersGenerator_);
    v.Field("RoleGenerator_", &HallSceneManager::RoleGenerator_);
    v.Field("OrderCanvas_", &HallSceneManager::OrderCanvas_);
    v.Field("DialogCanvas", &HallSceneManager::DialogCanvas);
    v.Field("GameOverCtrl_", &HallSceneManager::GameOverCtrl_);
    v.Field("bgUpManager", &HallSceneManager::bgUpManager);
    v.Field("BgDownManager", &HallSceneManager::BgDownManager);
    v.Field("Tutorial_", &HallSceneManager::Tutorial_);
    v.Field("pauseBtn", &HallSceneManager::pauseBtn);
    v.Field("Props_", &HallSceneManager::Props_);
}

engine::Handle<HallSceneManager> HallSceneManager::Ins() { return instance; }

void HallSceneManager::StartTuorial() { Tutorial_->StartRoutine(Tutorial_->StartGuidanceInHall()); }

void HallSceneManager::CalcPropsNum() {
    // Charges every booster whose flag is set, not just those switched during the pause.
    if (GlobalData::Ins()->isChooseInPause) ChargeChosenBoosters();
}

void HallSceneManager::OnCreate() {
    auto* button = pauseBtn->GetComponent<engine::gui::Button>();
    if (!button) throw std::logic_error("The pause button " + pauseBtn->Name() + " has no Button");
    button->Clicked().Add(engine::Delegate<void()>(DialogCanvas.Get(), &ModWindowDialog::OnPauseBtnClick));
}

void HallSceneManager::OnStart() {
    GlobalData& player = *GlobalData::Ins();
    // Only a bad patch can bring a level the order tables lack: leave before anything is built or
    // charged, so no stamina is lost to a level that cannot be played.
    if (!player.dataCtrl->levelLoadTypeMap().Find(GlobalData::CurrentLevel)) {
        engine::Log::Error("The level " + DecimalText(GlobalData::CurrentLevel) +
                           " is not in the order tables; back to the lobby.");
        engine::SceneManager::LoadScene("Lobby");
        // Leaving before the next line means Ins never hands out this manager without its set-up.
        return;
    }
    // Set ahead of the board and the OnInit calls, so that code run from them can already reach
    // the scene's components through Ins.
    instance = this;
    player.isOpenPatience = player.dataCtrl->GetCutLevelOutSideInfo().openPatience == 1;
    pauseBtn->SetActive(player.IsFinishGuidance());
    CtrlBgShow(GlobalData::CurrentHall);
    ShowResBoard(GlobalData::CurrentHall);
    OrderCanvas_->OnInit();
    OrdersGenerator_->OnInit();
    RoleGenerator_->OnInit();
    DialogCanvas->OnInit();
    // The charge follows the set-up above, so an exception thrown there takes nothing from the
    // stock.
    CalcInEnter();
    // The time scale is global, and a dialog such as LevelFailDialog can set it to 0; the level
    // must start with time running.
    engine::Time::SetTimeScale(1);
    if (GlobalData::IsRunningGuidance) {
        Tutorial_->Owner().SetActive(true);
        Tutorial_->HideTutorialItem();
    }
}

void HallSceneManager::OnDestroyed() {
    // The GameControl object may already be gone when the scene ends, so its handle is tested
    // first.
    if (engine::Handle<GameControl> boot = GameControl::Instance(); boot.Get())
        boot->MessengerHelper_->CleanMessenger();
}

void HallSceneManager::CtrlBgShow(int hallIndex) {
    // Hall 3 gives index 2. Hall 0 gives -1, which wraps to the largest size_t and fails both
    // range tests, so no background is switched on. The two arrays are tested apart and may differ
    // in length.
    const auto index = static_cast<std::size_t>(hallIndex - 1);
    if (index < bgUpManager->BgUpArr.size()) bgUpManager->BgUpArr[index]->Owner().SetActive(true);
    if (index < BgDownManager->BgDownArr.size()) BgDownManager->BgDownArr[index]->Owner().SetActive(true);
}

void HallSceneManager::ShowResBoard(int hallIndex) {
    switch (hallIndex) {
        case 1: HallOneBoard::Show(); break;
        case 2: HallTwoBoard::Show(); break;
        case 3: HallThreeBoard::Show(); break;
        case 4: HallFourBoard::Show(); break;
        // Leaving here keeps an unknown hall from indexing kMusic out of range. A fifth hall needs
        // both a case and a track.
        default: return;
    }
    UI::AudioManager::Ins()->MusicPlayer->Play(kMusic[hallIndex - 1]);
}

void HallSceneManager::CalcInEnter() { ChargeChosenBoosters(); }
