#include <sys/wait.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/gui/LayoutRect.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "kitchen/GameOverCtrl.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/OrderCanvas.h"
#include "kitchen/TopBar.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/LevelChoiceDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalSaveData.h"

namespace {

using testing_support::ChildProcess;

// A new player's first start on a saved store, played by taps on the tutorial's circle; the levels
// are won at once once the kitchen sequence is over.
class FirstRun : public lobby_test::LobbyFixture {
protected:
    static Tutorial& Current() {
        if (HallSceneManager* level = HallSceneManager::Ins().Get(); level && ActiveScene() == "Restaurant") return *level->Tutorial_;
        return *LobbySceneManager::Ins()->Tutorial_;
    }
    void TapCircle(double wait = 0.6) {
        runner_.Seconds(wait);
        taps_.Tap(*Current().circleImg);
    }
    // The circle of the step now showing marks the dialog button that step teaches.
    void ExpectCircleOver(const engine::SceneObject& button) {
        runner_.Seconds(0.6);
        const engine::Vec2 circle = testing_support::TapDriver::ScreenPoint(*Current().circleImg);
        const engine::Vec2 target = testing_support::TapDriver::ScreenPoint(button);
        EXPECT_NEAR(circle.x, target.x, 20) << button.Name();
        EXPECT_NEAR(circle.y, target.y, 20) << button.Name();
    }
    // The tip of the step now showing can be read whole: it lies within the screen.
    void ExpectTipOnScreen(const char* step) {
        runner_.Seconds(0.6);
        const auto box = Current().GuidanceTip->GetComponent<engine::gui::LayoutRect>()->WorldCorners();
        const auto screen = Current().GetComponent<engine::gui::LayoutRect>()->WorldCorners();
        EXPECT_GE(box[0].x, screen[0].x - 0.5f) << step;
        EXPECT_LE(box[2].x, screen[2].x + 0.5f) << step;
        EXPECT_GE(box[0].y, screen[0].y - 0.5f) << step;
        EXPECT_LE(box[2].y, screen[2].y + 0.5f) << step;
    }
    void WinAndGoBack() {
        Manager().OrderCanvas_->TopBar_->SetMainGoalCoinType(DataController::Ins()->GetCutLvMainGoalNum(GlobalData::CurrentLevel)[1]);
        Manager().GameOverCtrl_->GameWin();
        ASSERT_TRUE(taps_.RunUntil([] { return Showing<LevelSucceedDialog>() != nullptr; }, 3));
        taps_.Tap(*Showing<LevelSucceedDialog>()->nextBtn);
        ASSERT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Lobby" && UI::MainBoard::Ins(); }, 1));
        runner_.Seconds(0.2);
    }
};

TEST_F(FirstRun, TheThreeSequencesTeachTheGameOnceAndARestartStartsWithoutThem) {
    const auto path = data_.Path() / "prefs.db";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    SCOPED_TRACE("phase 1: boot, lobby, the first level");
    Boot();
    ASSERT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Restaurant"; }, 0.2));
    EXPECT_EQ(GlobalData::CurrentLevel, 10101);
    EXPECT_TRUE(Dialogs().empty());

    SCOPED_TRACE("phase 2: the kitchen sequence");
    ASSERT_TRUE(taps_.RunUntil([] {
        const HallSceneManager* level = HallSceneManager::Ins().Get();
        return level && !level->Tutorial_->Calls().empty() && level->Tutorial_->Calls().back() == "StartGuidanceInHall";
    }, 30));
    ExpectTipOnScreen("step 1");
    TapCircle(0);    // step 1
    TapCircle(5.2);  // step 2, after its five seconds
    TapCircle();     // step 3
    TapCircle();     // step 4
    TapCircle();     // step 5
    EXPECT_FALSE(GlobalData::IsRunningGuidance);
    WinAndGoBack();

    SCOPED_TRACE("phase 3: the lobby sequence");
    GlobalData& player = Player();
    EXPECT_GT(*player.LevelCellInfoDict().Find(101), 0);
    EXPECT_EQ(*player.LevelCellInfoDict().Find(102), 0) << "level 2 open";
    EXPECT_EQ(player.GuidanecPro(), 2);
    const int stamina = player.StaminaNum();
    TapCircle();  // step 6
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>());
    ExpectCircleOver(*Top<UI::LevelChoiceDialog>()->StartBtn);
    TapCircle();  // step 7
    runner_.Frames(2);
    ASSERT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10201);
    EXPECT_EQ(player.StaminaNum(), stamina);
    WinAndGoBack();

    SCOPED_TRACE("phase 4: the shop sequence");
    EXPECT_EQ(player.GuidanecPro(), 3);
    const int coins = player.CoinsNum();
    const int price = DataController::Ins()->GetNextLvPrice(1, 1, 3);
    for (int step = 8; step <= 12; ++step) {
        if (step == 9) ExpectCircleOver(Top<UI::LevelChoiceDialog>()->UpgradeBtn->Owner());
        TapCircle();
    }
    EXPECT_EQ(player.GetCutHallItemLevelArr(1)[3], 2);
    EXPECT_EQ(player.CoinsNum(), coins - price);
    EXPECT_EQ(player.saveData->CutUpgradeItemIndex(), 3);
    EXPECT_EQ(player.GuidanecPro(), 4);
    EXPECT_TRUE(player.IsFinishGuidance());
    EXPECT_FALSE(UI::HallOneShopBoard::Ins());
    EXPECT_FALSE(LobbySceneManager::Ins()->Tutorial->ActiveSelf());
    ASSERT_TRUE(Top<UI::LevelChoiceDialog>()) << "3-1 on top";
    EXPECT_EQ(Top<UI::LevelChoiceDialog>()->levelIndex, 10301);
    Store().SetInt("firstRunCoins", player.CoinsNum());
    engine::io::PrefStore::SetCurrent(nullptr);

    SCOPED_TRACE("phase 5: a restart");
    ChildProcess child("FirstRunChild.StartsInTheLobbyWithEverythingKept", path);
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class FirstRunChild : public FirstRun {};

TEST_F(FirstRunChild, StartsInTheLobbyWithEverythingKept) {
    const auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of the first-run test";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    Boot();
    runner_.Seconds(0.5);
    ASSERT_EQ(ActiveScene(), "Lobby") << "no tutorial";
    ASSERT_FALSE(LobbySceneManager::Ins()->Tutorial->ActiveSelf());
    ASSERT_TRUE(Player().IsFinishGuidance());
    ASSERT_EQ(Player().GetCutHallItemLevelArr(1)[3], 2);
    ASSERT_EQ(Player().CoinsNum(), Store().GetInt("firstRunCoins", -1));
    ASSERT_GT(*Player().LevelCellInfoDict().Find(102), 0);
    ChildProcess::Signal();
}

}  // namespace
