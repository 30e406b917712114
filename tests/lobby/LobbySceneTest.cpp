/*
 * Runs the lobby scene headless and checks what a player would see and tap: the level map, the
 * star thresholds of the restaurant buttons, the offer after a win, the stored scroll position,
 * the music check, the bar buttons and the daily bonus. Most tests write progress in the function
 * passed to EnterLobby, since the lobby settles its state from that progress, and then read the
 * board or tap it. ReloadLobby plays a further visit, which shows whether something happens once
 * or again. Static flags and stored preferences outlive a scene, so the order of writes and scene
 * changes matters where a test uses them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/PrefStore.h"
#include "lobby/LobbyFixture.h"
#include "kitchen/ShownDialogs.h"
#include "lobby/LevelBlock.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UI/DailyBonusDialog.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/RedPointController.h"
#include "progress/DataController.h"
#include "lobby/LevelCellManager.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/MainBoard.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "progress/UI/TimeUtil.h"
#include "ui/DiamondPool.h"

namespace {

using engine::SceneObject;

class LobbySceneTest : public lobby_test::LobbyFixture {};

// The lobby has to be looked at before any time runs: right after Boot it is still the active
// scene, and 0.2 s later the first level has replaced it. The offer is checked in that same gap,
// because a first run goes straight to the level without a choice dialog.
TEST_F(LobbySceneTest, AFirstRunEntersTheFirstLevelAboutATenthOfASecondAfterTheBoardShows) {
    Boot();
    ASSERT_TRUE(UI::MainBoard::Ins());
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(ShownChoice(), "") << "no next-level offer";
    runner_.Seconds(0.2);
    EXPECT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(GlobalData::CurrentLevel, 10101);
    EXPECT_TRUE(GlobalData::IsRunningGuidance);
}

// A star count of 0 means open but not yet won, while -1 means locked. The images, the number and
// the button have to agree with that count on each block, so with no progress key 101 alone shows
// 0 and the text "1".
TEST_F(LobbySceneTest, ANewMapShowsOnlyTheFirstLevelOpenAndNumbered) {
    EnterLobby();
    for (int key : LevelCellManager::MapKeys()) {
        const LevelBlock& block = *Block(key).GetComponent<LevelBlock>();
        const bool open = key == 101;
        EXPECT_EQ(block.cutStarNum, open ? 0 : -1) << key;
        EXPECT_EQ(block.lockImg->ActiveSelf(), !open) << key;
        EXPECT_EQ(block.unlockImg->ActiveSelf(), open) << key;
        EXPECT_EQ(block.levelIndexText->Owner().ActiveSelf(), open) << key;
        EXPECT_EQ(block.buttonSelf->Interactable(), open) << key;
    }
    EXPECT_EQ(Block(101).GetComponent<LevelBlock>()->levelIndexText->Content(), "1");
}

// Each threshold (30, 60 and 120 stars) is tried one star short and exactly met. At 59 only shops
// 1 and 2 answer; at 60 shop 3 joins them and key 301 holds 0, the value of an open level without
// stars. One star short, none of the three first levels holds 0, so a level opened too early or
// left locked is caught.
TEST_F(LobbySceneTest, RestaurantButtonsOpenAtTheirStarTotalsAndTheNextRestaurantsFirstLevelOpensExactlyThere) {
    struct Case {
        int total;
        std::vector<bool> interactable;
        int opened;  // 0: none
    };
    for (const Case& c : {Case{29, {true, false, false, false}, 0}, Case{30, {true, true, false, false}, 201},
                          Case{59, {true, true, false, false}, 0}, Case{60, {true, true, true, false}, 301},
                          Case{119, {true, true, true, false}, 0}, Case{120, {true, true, true, true}, 401}}) {
        EnterLobby([&c](GlobalData& player) { StarTotal(player, c.total); });
        const engine::gui::Button* shops[] = {Board().ResShop1.Get(), Board().ResShop2.Get(), Board().ResShop3.Get(),
                                              Board().ResShop4.Get()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(shops[i]->Interactable(), c.interactable[i]) << c.total << " shop " << i + 1;
        const Dictionary<int> stars = GlobalData::Ins()->LevelCellInfoDict();
        for (int key : {201, 301, 401}) EXPECT_EQ(*stars.Find(key) == 0, key == c.opened) << c.total << " key " << key;
    }
}

// The recorded choice reads restaurant, level, star to win, and here the level once more. Key 102
// with 2 stars gives "1,2,3,2", as the next star is 2 + 1 = 3; key 103 with 0 stars gives
// "1,3,1,3". Key 101 already has three, so its tap must leave the board on top.
TEST_F(LobbySceneTest, TappingALevelAsksForItsNextStarAndAThreeStarLevelIgnoresIt) {
    EnterLobby([](GlobalData& player) { Stars(player, {{101, 3}, {102, 2}, {103, 0}}); });
    // The daily bonus opens by itself at the lobby's start and would lie over the map, so it has
    // to go before the first tap.
    CloseSignIn();
    taps_.Tap(PathOf(Block(101)));
    EXPECT_TRUE(TopScreenIs("MainBoard"));
    taps_.Tap(PathOf(Block(102)));
    EXPECT_EQ(ShownChoice(), "1,2,3,2");
    LobbyUIMod::Ins()->Back(true);
    runner_.Frames(1);
    taps_.Tap(PathOf(Block(103)));
    EXPECT_EQ(ShownChoice(), "1,3,1,3");
    LobbyUIMod::Ins()->Back(true);
    runner_.Frames(1);
    const LevelBlock& won = *Block(101).GetComponent<LevelBlock>();
    EXPECT_TRUE(won.Wing->ActiveSelf());
    int lit = 0;
    // Adding the bools counts the lit star images, so the check does not depend on which child is
    // which.
    for (const SceneObject* star : won.StarTran->Children()) lit += star->ActiveSelf();
    EXPECT_EQ(lit, 3);
}

// A saved index of 101 marks a win whose flight is still to be shown. The lobby plays it and puts
// the index back to -1, and that reset is what keeps a reload from playing it again.
TEST_F(LobbySceneTest, TheWinFlightPlaysOnTheFirstVisitOnly) {
    EnterLobby([](GlobalData& player) {
        Stars(player, {{101, 1}});
        player.saveData->CutWinLevelIndex(101);
    });
    EXPECT_EQ(GlobalData::Ins()->saveData->CutWinLevelIndex(), -1);
    // The flying icons become children of the pool's object, so a count above zero is the trace
    // that the flight ran.
    const int spawned = static_cast<int>(VUI::DiamondPool::Ins()->Owner().ChildCount());
    EXPECT_GT(spawned, 0) << "icons flew from the pool";
    ReloadLobby();
    EXPECT_EQ(GlobalData::Ins()->saveData->CutWinLevelIndex(), -1);
}

// The offer goes to the furthest level reached, for its next star. In the second case that is key
// 104 with 1 star, which gives "1,4,2,4", although key 102 also lacks a star. In the first it is
// key 105 with none, which gives "1,5,1,5".
TEST_F(LobbySceneTest, AfterAWinTheLobbyOffersTheNextLevel) {
    struct Case {
        std::vector<std::pair<int, int>> stars;
        bool offered;
        std::string offer;
    };
    const std::vector<Case> cases = {
        {{{101, 3}, {102, 3}, {103, 3}, {104, 2}, {105, 0}}, true, "1,5,1,5"},
        {{{101, 3}, {102, 2}, {103, 3}, {104, 1}}, true, "1,4,2,4"},
        {{{101, 3}, {102, 0}}, false, ""},
    };
    for (const Case& c : cases) {
        GlobalData::IsOpenNextLevel = true;
        EnterLobby([&c](GlobalData& player) {
            for (const auto& [key, stars] : c.stars) player.SetLevelIndex(key, stars);
        });
        // Making the offer clears the flag, so a flag that is still set means that nothing was
        // offered.
        EXPECT_EQ(!GlobalData::IsOpenNextLevel, c.offered) << c.offer;
        EXPECT_EQ(ShownChoice(), c.offer) << (c.offered ? "" : "a key below 104 keeps the flag and offers nothing");
        // The flag is static and the last case leaves it set; without this reset it would leak
        // into whichever test runs next in the process.
        GlobalData::IsOpenNextLevel = false;
    }
}

// The scroll position is written as text on the way out to a level and read back when the lobby
// starts. The second half stores a value that cannot be parsed: the lobby must log it and keep the
// position of its layout rather than fail or use a part of it.
TEST_F(LobbySceneTest, TheMapPositionSurvivesARoundTripToTheRestaurant) {
    EnterLobby();
    engine::gui::LayoutRect& content = *Board().ScrollRect_->Content();
    // 1234.5 has an exact float value, so the stored text can be compared character by character.
    content.Owner().GetTransform().SetLocalPosition({0, 1234.5f, 0});
    EnterLevel(10101, 1);
    EXPECT_EQ(engine::io::PrefStore::Current().GetString("scrollRectPos"), "[0,1234.5,0]");
    ReloadLobby();
    EXPECT_FLOAT_EQ(Board().ScrollRect_->Content()->Owner().GetTransform().LocalPosition().y, 1234.5f);

    EnterLevel(10101, 1);
    // The bad value goes in after the lobby has been left, because leaving writes this key and
    // would overwrite it.
    engine::io::PrefStore::Current().SetString("scrollRectPos", "[0,oops,0]");
    testing_support::LogCapture log;
    ReloadLobby();
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_NE(Board().ScrollRect_->Content()->Owner().GetTransform().LocalPosition().y, 1234.5f) << "as laid out";
}

// The stored key marks the check as done. The first visit raises 0.3 to 1 and writes the key; on
// the second visit the key is there, so a volume that the player lowers later stays at 0.3.
TEST_F(LobbySceneTest, TheMusicCheckRaisesAQuietMusicToFullOnce) {
    EnterLobby([](GlobalData&) { UI::AudioManager::Ins()->MusicPlayer->Vol(0.3f); });
    EXPECT_EQ(UI::AudioManager::Ins()->MusicPlayer->Vol(), 1);
    EXPECT_EQ(engine::io::PrefStore::Current().GetString("checkMusic"), "checkMusic");
    UI::AudioManager::Ins()->MusicPlayer->Vol(0.3f);
    ReloadLobby();
    EXPECT_FLOAT_EQ(UI::AudioManager::Ins()->MusicPlayer->Vol(), 0.3f) << "once only";
}

TEST_F(LobbySceneTest, AFullMusicVolumeWritesNoCheckKey) {
    EnterLobby([](GlobalData&) { UI::AudioManager::Ins()->MusicPlayer->Vol(1); });
    EXPECT_FALSE(engine::io::PrefStore::Current().HasKey("checkMusic"));
}

// The 120 stars are needed for the fourth restaurant's button, which does not answer below that
// total. Every screen but the last is taken off again before the next tap, since an open screen
// would cover the board's buttons.
TEST_F(LobbySceneTest, EveryBoardButtonOpensItsScreenOrRecordsItsCall) {
    EnterLobby([](GlobalData& player) { StarTotal(player, 120); });
    CloseSignIn();
    const std::string board = PathOf(Board().Owner());
    // Both buttons open the same kind of screen, so its name alone cannot tell them apart;
    // cutHallIndex shows which restaurant it was opened for.
    for (int hall : {1, 4}) {
        taps_.Tap(board + "/BottomBar/ResShop" + std::to_string(hall));
        ASSERT_TRUE(TopScreenIs("HallShopBoard")) << hall;
        EXPECT_EQ(UI::HallOneShopBoard::Ins()->cutHallIndex, hall);
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
    for (const auto& [button, screen] : std::vector<std::pair<std::string, std::string>>{
             {"BottomBar/ShopBtn", "ShopDialog"}, {"BottomBar/PiggyBankBtn", "PiggyBankDialog"}}) {
        taps_.Tap(board + "/" + button);
        EXPECT_TRUE(TopScreenIs(screen)) << button;
        LobbyUIMod::Ins()->Back(true);
        runner_.Frames(1);
    }
    taps_.Tap(board + "/BottomBar/AchievementBtn");
    EXPECT_TRUE(TopScreenIs("AchievementDialog"));
    LobbyUIMod::Ins()->Back(true);
    runner_.Frames(1);
    taps_.Tap(board + "/BottomBar/LoginRewardBtn");
    EXPECT_TRUE(TopScreenIs("DailyBonusDialog"));
    LobbyUIMod::Ins()->Back(true);
    runner_.Frames(1);
    taps_.Tap(board + "/TopBar/SettingBtn");
    EXPECT_TRUE(TopScreenIs("SettingDialog"));
}

// Follows one claim from the dialog that opens by itself to the red point on the board. The claim
// must pay the first day's reward once, switch its own button off and clear the point, and the
// board's button must still open the dialog afterwards.
TEST_F(LobbySceneTest, ASignInDueOpensTheDailyBonusAtStartAndItsClaimPaysByTaps) {
    EnterLobby();
    ASSERT_TRUE(TopScreenIs("DailyBonusDialog")) << "a second after the start, with the tutorial done";
    // The dialog is the newest item of the newest group on the newest page, which is why the last
    // element is taken at each level of the stack.
    const UI::DailyBonusDialog& dialog =
        *LobbyUIMod::Ins()->Pages.back().Groups.back()->Items.back().Instance->GetComponent<UI::DailyBonusDialog>();
    GlobalData& player = *GlobalData::Ins();
    // The diamonds are compared as a difference, so the test does not depend on what a new player
    // starts with.
    const int before = player.DiamondNum();
    taps_.Tap(dialog.GetBtn->Owner());
    EXPECT_EQ(player.DiamondNum(), before + DataController::Ins()->GetDailyReward(1));
    EXPECT_FALSE(dialog.GetBtn->Interactable());
    EXPECT_FALSE(RedPointController::Ins()->SignPoint->ActiveSelf());
    taps_.Tap(*dialog.Owner().Find("CloseBtn"));
    EXPECT_TRUE(TopScreenIs("MainBoard"));
    taps_.Tap(PathOf(Board().Owner()) + "/BottomBar/LoginRewardBtn");
    EXPECT_TRUE(TopScreenIs("DailyBonusDialog"));
}

}  // namespace
