/*
 * Checks the dialogs that end a level: what a win or a fail pays, takes and records, which scenes
 * their buttons load and which ads they ask for. A test enters a level, prepares the player and
 * the top bar and opens a dialog through its static Show; opening does the bookkeeping, and some
 * tests call OnUIShow to repeat it on the same dialog. Ad requests go to the scripted host, and
 * EndVideo plays back its replies. A level accepts one ending, so the case tables enter the level
 * anew in each pass.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "client/GameClient/Client.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"
#include "kitchen/CustomerLackDialog.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/LevelSucceedDialog.h"
#include "kitchen/TimeLackDialog.h"
#include "progress/GlobalSaveData.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"

namespace {

using kitchen_test::KitchenFixture;
using testing::ElementsAre;

class ResultDialogsTest : public KitchenFixture {
protected:
    void Enter(int levelId, bool tutorialFinished = true) {
        Boot();
        Player().IsFinishGuidance(tutorialFinished);
        EnterLevel(levelId, levelId / 10000);
    }
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
    // The interstitials asked for from the index on.
    std::vector<std::string> Inters(std::size_t from) const {
        std::vector<std::string> placements;
        const auto requests = host_.CallsOf("showInterAds");
        // The placement is the first argument of the request and must be a string, or std::get
        // throws.
        for (std::size_t i = from; i < requests.size(); ++i) placements.push_back(std::get<std::string>(requests[i].args.at(0)));
        return placements;
    }
    // The host's replies to the last video, which reach the game two frames later.
    void EndVideo(bool started, bool watched) {
        // With started false the video ends without ever having begun, and the game still gets
        // that reply.
        if (started) host_.StartAd("showVideoAds");
        host_.FinishAd("showVideoAds", watched);
        runner_.Frames(2);
    }

    // gtest builds a new fixture object for each test, so this initializer installs the host
    // before the test body calls Boot.
    testing_support::ScriptedHost& host_ = testing_support::ScriptedHost::Install();
    static std::vector<std::string> DialogNames() {
        std::vector<std::string> names;
        for (const auto& shown : Dialogs()) names.push_back(shown.dialog);
        return names;
    }
    static std::optional<testing_support::ReportedEvent> LastEvent(const std::string& id) {
        return testing_support::LastReported(id);
    }
};

TEST_F(ResultDialogsTest, AWinWithDoubleIncomePaysTwiceTheCoinsAndTheVideoPaysThemOnceMore) {
    Enter(10101);
    GlobalData::IsOpenDoubleCoin = true;
    Player().IncomeDoubleNum(3);
    // The 37 coins of the main goal become 74 with double income, and the video pays the same 74
    // again, which makes 148. The combo reward is shown as +5 but is in neither sum.
    Bar().SetMainGoalCoinType(37);
    GameOverCtrl::ComboReward = 5;
    // Read before Show, because the win is paid as soon as the dialog opens.
    const int coins = Player().CoinsNum(), diamonds = Player().DiamondNum(), wins = Player().saveData->LevelWinNum();
    const int finished = Player().FinishGameNum();

    LevelSucceedDialog::Show();
    LevelSucceedDialog& win = *Showing<LevelSucceedDialog>();
    EXPECT_EQ(win.cutLevelIndex->Content(), "1 - 1");
    EXPECT_EQ(win.diamondNumText->Content(), "2");
    EXPECT_EQ(win.comboRewardText->Content(), "+5");
    EXPECT_EQ(win.coinNumText->Content(), "74");
    EXPECT_EQ(Player().CoinsNum(), coins + 74);
    EXPECT_EQ(Player().DiamondNum(), diamonds + 2);
    EXPECT_EQ(Player().FinishGameNum(), finished + 1);
    EXPECT_EQ(Player().saveData->LevelWinNum(), wins + 1);
    Dictionary<int> stars = Player().LevelCellInfoDict();
    // Level 10101 is kept under key 101, and its first star also creates 102. ASSERT rather than
    // EXPECT, since the next line dereferences the result.
    ASSERT_TRUE(stars.Find(101));
    EXPECT_EQ(*stars.Find(101), 1);
    EXPECT_TRUE(stars.Find(102)) << "a first star opens the next key";
    EXPECT_EQ(Player().saveData->CutWinLevelIndex(), 101);
    ASSERT_TRUE(LastEvent("通过关卡"));
    EXPECT_EQ(LastEvent("通过关卡")->params.at(0).first, "关卡ID");
    EXPECT_EQ(LastEvent("通过关卡")->Param("关卡ID"), "10101");
    // Time stands still from here on, yet the reply to the video must still get through in the
    // frames that EndVideo runs.
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    ASSERT_TRUE(win.doubleCoinBtnObj->ActiveInHierarchy());
    taps_.Tap(*win.doubleCoinBtnObj);
    ASSERT_EQ(host_.AdRequests("showVideoAds"), 1u);
    EXPECT_EQ(host_.LastAdPlacement("showVideoAds"), "LevelWin_DoubleCoin");
    EXPECT_TRUE(LastEvent("金币翻倍"));
    EndVideo(true, true);
    EXPECT_EQ(Player().CoinsNum(), coins + 148);
    EXPECT_EQ(win.coinNumText->Content(), "148");
    // The button goes away once the video has paid, so the coins are doubled by video one time
    // only.
    EXPECT_FALSE(win.doubleCoinBtnObj->ActiveSelf());
}

TEST_F(ResultDialogsTest, AnUnwatchedDoublingVideoPaysNothingAndBeforeTheTutorialThereIsNoButton) {
    Enter(10101);
    Bar().SetMainGoalCoinType(37);
    LevelSucceedDialog::Show();
    LevelSucceedDialog& win = *Showing<LevelSucceedDialog>();
    // Read after Show, so the 37 coins of the win are already included and a difference could come
    // only from the video.
    const int coins = Player().CoinsNum();
    win.OnDoubleCoinClick();
    EndVideo(false, false);
    EXPECT_EQ(Player().CoinsNum(), coins);
    EXPECT_EQ(win.coinNumText->Content(), "37");
    // The offer stays after a video that did not pay, so the player can try again.
    EXPECT_TRUE(win.doubleCoinBtnObj->ActiveSelf());

    Player().IsFinishGuidance(false);
    // Opens the same dialog again, because the button is shown or hidden at opening, by the
    // tutorial flag.
    win.OnUIShow({});
    EXPECT_FALSE(win.doubleCoinBtnObj->ActiveSelf());
}

TEST_F(ResultDialogsTest, ThePiggyBankGainsEighteenToThirtyOverSeedsAndNeverPassesTwoHundred) {
    Enter(10101);
    LevelSucceedDialog::Show();
    LevelSucceedDialog& win = *Showing<LevelSucceedDialog>();
    std::vector<int> gains;
    for (int seed = 0; seed < 300; ++seed) {
        // Fixed seeds give the same draws on every run, and 300 of them reach both ends of the
        // range, 18 and 30 included. The bank is emptied before each opening, so what it holds
        // afterwards is the gain alone.
        engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
        Player().PiggBankNum(0);
        win.OnUIShow({});
        gains.push_back(Player().PiggBankNum());
    }
    EXPECT_EQ(*std::min_element(gains.begin(), gains.end()), 18);
    EXPECT_EQ(*std::max_element(gains.begin(), gains.end()), 30);
    Player().PiggBankNum(195);
    // Even the smallest gain would make 195 + 18 = 213, so the cap of 200 applies whatever is
    // drawn.
    win.OnUIShow({});
    EXPECT_EQ(Player().PiggBankNum(), 200);
}

TEST_F(ResultDialogsTest, TheResultButtonsLeaveForTheirScenes) {
    struct Case {
        const char* why;
        bool win;
        // A plain function pointer is enough: the lambdas capture nothing and look the dialog up
        // when called, after Show has opened it.
        void (*press)();
        const char* scene;
        bool nextLevel, upgradeBoard;
    };
    const Case cases[] = {
        {"win: next", true, [] { Showing<LevelSucceedDialog>()->OnNextBtnClick(); }, "Lobby", true, false},
        {"win: close", true, [] { Showing<LevelSucceedDialog>()->OnCloseBtnClick(); }, "Lobby", false, false},
        {"fail: play again", false, [] { Showing<LevelFailDialog>()->OnPlayAgainBtnClick(); }, "Restaurant", false, false},
        {"fail: upgrade", false, [] { Showing<LevelFailDialog>()->OnUpdateBtnClick(); }, "Lobby", false, true},
        {"fail: close", false, [] { Showing<LevelFailDialog>()->OnCloseBtnClick(); }, "Lobby", false, false},
    };
    Enter(10101);
    for (const Case& c : cases) {
        // The ending of the previous case used up its level, so each case needs a fresh one to
        // end.
        EnterLevel(10101, 1);
        // These flags are global and outlive a pass; one left set by an earlier case would be
        // taken for the work of this button.
        GlobalData::IsOpenNextLevel = GlobalData::isNeedShwoUpgradeBoard = false;
        // Cleared after EnterLevel, so that only what the button loads is compared.
        loaded_.clear();
        if (c.win) LevelSucceedDialog::Show();
        else LevelFailDialog::Show(true);
        c.press();
        runner_.Frames(1);
        EXPECT_THAT(loaded_, ElementsAre(c.scene)) << c.why;
        EXPECT_EQ(GlobalData::IsOpenNextLevel, c.nextLevel) << c.why;
        EXPECT_EQ(GlobalData::isNeedShwoUpgradeBoard, c.upgradeBoard) << c.why;
    }
}

TEST_F(ResultDialogsTest, AFailTakesAStaminaPointAndShowsTheMainGoal) {
    Enter(10101);
    Player().StaminaNum(5);
    Bar().SetMainGoalCoinType(12);
    engine::Time::SetTimeScale(0);  // a shortage dialog has stopped time
    const int lost = Player().LoseGameNum(), finished = Player().FinishGameNum();
    // No frame runs between Show and the checks, so the fail must be booked at once, even with
    // time stopped.
    LevelFailDialog::Show(true);
    LevelFailDialog& fail = *Showing<LevelFailDialog>();
    EXPECT_EQ(Player().StaminaNum(), 4);
    EXPECT_EQ(Player().LoseGameNum(), lost + 1);
    EXPECT_EQ(Player().FinishGameNum(), finished + 1);
    EXPECT_EQ(fail.cutLvIndexText->Content(), "1-1");
    EXPECT_TRUE(fail.MainGoalTran->Child(0)->ActiveSelf()) << "coins";
    EXPECT_FALSE(fail.MainGoalTran->Child(1)->ActiveSelf());
    EXPECT_EQ(fail.mainGoleTotalNumText->Content(), "/25");
    EXPECT_EQ(fail.mainGoleFinishNumText->Content(), "12");
    EXPECT_FALSE(fail.SecondGoalBlock->ActiveSelf()) << "the level has no side goal";
    EXPECT_EQ(host_.AdRequests("showInterAds"), 0u) << "neither the first loss nor a level without side goal asks";

    Player().StaminaNum(0);
    // Opens the same dialog again with no stamina left: 0 must stay 0 and not become -1.
    fail.OnUIShow({true});
    EXPECT_EQ(Player().StaminaNum(), 0);
}

TEST_F(ResultDialogsTest, TheSideGoalShowsItsIconAndMarkAndAsksForTheInterstitials) {
    struct Case {
        bool kept;
        int lostBefore;
        bool tutorialFinished;
        std::vector<std::string> inters;
    };
    // The level_lose_inter placement comes with 3 earlier losses but not with 0 or 2, and does not
    // wait for the tutorial. The level_fail_inter one needs the tutorial finished and comes
    // whether or not the side goal was kept. Where both are due, level_lose_inter is asked for
    // first.
    const Case cases[] = {
        {false, 0, true, {"level_fail_inter"}},
        {true, 3, true, {"level_lose_inter", "level_fail_inter"}},
        {true, 2, true, {"level_fail_inter"}},
        {false, 3, false, {"level_lose_inter"}},
    };
    Boot();
    for (const Case& c : cases) {
        Player().IsFinishGuidance(c.tutorialFinished);
        Player().LoseGameNum(c.lostBefore);
        EnterLevel(11301, 1);  // its side goal is patience
        // The host's list grows over all passes, so this marks where the requests of the present
        // one begin.
        const std::size_t asked = host_.AdRequests("showInterAds");
        LevelFailDialog::Show(c.kept);
        const LevelFailDialog& fail = *Showing<LevelFailDialog>();
        EXPECT_EQ(Inters(asked), c.inters) << c.lostBefore;
        EXPECT_TRUE(fail.SecondGoalBlock->ActiveSelf());
        EXPECT_TRUE(fail.SecondGoalTran->Child(0)->ActiveSelf());
        EXPECT_FALSE(fail.SecondGoalTran->Child(1)->ActiveSelf());
        // Exactly one mark shows: the right one for a kept side goal, the wrong one for a broken
        // one.
        EXPECT_EQ(fail.RightImg->ActiveSelf(), c.kept);
        EXPECT_EQ(fail.WrongImg->ActiveSelf(), !c.kept);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
    }
}

TEST_F(ResultDialogsTest, TheUpgradeButtonIsGreyBelowTheRestaurantsStars) {
    struct Case {
        int level, stars;
        bool grey;
    };
    // Each restaurant after the first is tried one star short and exactly at its need: 29 and 30,
    // 59 and 60, 119 and 120. In the first restaurant 0 stars are enough.
    const Case cases[] = {{10101, 0, false}, {20101, 29, true}, {20101, 30, false}, {30101, 59, true},
                          {30101, 60, false}, {40101, 119, true}, {40101, 120, false}};
    Boot();
    for (const Case& c : cases) {
        Dictionary<int> stars;
        // One star per key makes the number of entries equal to the star total. The keys start at
        // 1000, apart from level keys such as 101.
        for (int key = 0; key < c.stars; ++key) stars.Add(1000 + key, 1);
        Player().LevelCellInfoDict(stars);
        EnterLevel(c.level, c.level / 10000);
        LevelFailDialog::Show(true);
        EXPECT_EQ(Showing<LevelFailDialog>()->UpgradeBtn->Interactable(), !c.grey) << c.level << " " << c.stars;
    }
}

TEST_F(ResultDialogsTest, ALevelEndsOnce) {
    Enter(11301);
    Player().StaminaNum(5);
    testing_support::LogCapture log;
    // GameWin does not open its dialog at once, so a fail that follows directly still comes first
    // and takes the ending.
    Manager().GameOverCtrl_->GameWin();
    LevelFailDialog::Show(false);
    LevelFailDialog::Show(false);  // a second break in the same frame
    EXPECT_THAT(DialogNames(), ElementsAre("LevelFailDialog"));
    // 5 - 1 = 4: the second Show must not take another point.
    EXPECT_EQ(Player().StaminaNum(), 4);

    engine::Time::SetTimeScale(1);  // an interstitial has ended behind the dialog
    // Gives the win started by GameWin time to come up. The scale is set back to 1 before this,
    // since a delay in game time would not pass at 0.
    runner_.Seconds(2.5);
    CustomerLackDialog::Show();
    TimeLackDialog::Show();
    LevelSucceedDialog::Show();
    EXPECT_THAT(DialogNames(), ElementsAre("LevelFailDialog"));
    EXPECT_TRUE(log.Contains("The level has ended: LevelSucceedDialog does nothing."));
    // A refused dialog must leave the clock alone too; a win that opened would have set the scale
    // to 0.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
