/*
 * Wins the first level by way of the lobby and checks that the lobby shows the win, both at once
 * and after a restart. The parent test scrolls the map, taps into level 10101, ends it with a win
 * and returns, then hands its SQLite store to a child process. The child boots on that store and
 * expects the same stars, open blocks and map position, but no flying diamonds.
 */
#include <sys/wait.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "kitchen/GameOverCtrl.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/OrderCanvas.h"
#include "kitchen/TopBar.h"
#include "lobby/LevelBlock.h"
#include "lobby/LobbyFixture.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/DiamondPool.h"

namespace {

using testing_support::ChildProcess;

class LobbyRoundTrip : public lobby_test::LobbyFixture {
protected:
    // Adds up the active star objects of the block; a bool counts as 0 or 1.
    static int LitStars(int key) {
        int lit = 0;
        for (const engine::SceneObject* star : Block(key).GetComponent<LevelBlock>()->StarTran->Children()) lit += star->ActiveSelf();
        return lit;
    }
    // A block is open when its button can be pressed.
    static bool Open(int key) { return Block(key).GetComponent<LevelBlock>()->buttonSelf->Interactable(); }
    static float MapY() { return Board().ScrollRect_->Content()->Owner().GetTransform().LocalPosition().y; }
    static int Flying() { return static_cast<int>(VUI::DiamondPool::Ins()->Owner().ChildCount()); }
};

TEST_F(LobbyRoundTrip, TheFirstLevelIsChosenPlayedAndWonByTapsAndTheLobbyShowsItAfterARestart) {
    const auto path = data_.Path() / "prefs.db";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    EnterLobby();
    CloseSignIn();
    // The map scrolled a little, with the first level still in view.
    const float laidOut = MapY();
    Board().ScrollRect_->Content()->Owner().GetTransform().SetLocalPosition({0, laidOut + 60, 0});
    // Lets the scrolling settle, so the height noted next is where the map came to rest and not
    // simply the 60 units asked for.
    runner_.Seconds(0.5);
    const float mapY = MapY();
    ASSERT_NE(mapY, laidOut);
    // Kept in the store because the child process shares no memory with this one.
    Store().SetString("roundTripMapY", std::to_string(mapY));

    taps_.Tap(PathOf(Block(101)));
    ASSERT_EQ(ShownChoice(), "1,1,1,1");
    taps_.Tap(*Top<UI::LevelChoiceDialog>()->StartBtn);
    runner_.Frames(2);
    ASSERT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10101);

    // The coins are set to the level's goal at index 1 before the win is declared; the lobby must
    // then show one star for key 101.
    Manager().OrderCanvas_->TopBar_->SetMainGoalCoinType(DataController::Ins()->GetCutLvMainGoalNum(10101)[1]);
    Manager().GameOverCtrl_->GameWin();
    ASSERT_TRUE(taps_.RunUntil([] { return Showing<LevelSucceedDialog>() != nullptr; }, 3));
    taps_.Tap(*Showing<LevelSucceedDialog>()->nextBtn);
    ASSERT_TRUE(taps_.RunUntil([] { return ActiveScene() == "Lobby" && UI::MainBoard::Ins(); }, 1));
    runner_.Seconds(1.2);

    EXPECT_EQ(LitStars(101), 1);
    EXPECT_TRUE(Open(102));
    EXPECT_FALSE(Open(103));
    EXPECT_GT(Flying(), 0) << "the won level's diamonds fly";
    EXPECT_EQ(GlobalData::Ins()->saveData->CutWinLevelIndex(), -1);
    EXPECT_EQ(ShownChoice(), "") << "102 is below 104: no offer";
    EXPECT_TRUE(GlobalData::IsOpenNextLevel);
    EXPECT_FLOAT_EQ(MapY(), mapY);
    ReloadLobby();
    EXPECT_EQ(Flying(), 0) << "once only";
    // Releases the store before the child opens the file.
    engine::io::PrefStore::SetCurrent(nullptr);

    ChildProcess child("LobbyRoundTripChild.FindsTheWonLevel", path);
    // The child notes most failures with EXPECT and signals all the same, so its exit status below
    // is needed as well as the signal.
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class LobbyRoundTripChild : public LobbyRoundTrip {};

TEST_F(LobbyRoundTripChild, FindsTheWonLevel) {
    const auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of TheFirstLevelIsChosenPlayedAndWonByTapsAndTheLobbyShowsItAfterARestart";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    Boot();
    runner_.Seconds(1.2);
    ASSERT_EQ(ActiveScene(), "Lobby") << "the tutorial stays finished";
    EXPECT_EQ(LitStars(101), 1);
    EXPECT_TRUE(Open(102));
    EXPECT_FALSE(Open(103));
    EXPECT_EQ(Flying(), 0);
    // The height went through text with six decimals, so it is compared within 0.01 rather than
    // exactly. Without the row the default of 0 is used.
    EXPECT_NEAR(MapY(), std::stof(Store().GetString("roundTripMapY", "0")), 0.01);
    ChildProcess::Signal();
}

}  // namespace
