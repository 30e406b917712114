/*
 * Checks the booster toggles in the pause dialog: which ones a level offers, what a tap does to
 * the flags in GlobalData, and when the stocks are charged. Pause boots the game, sets stocks and
 * flags, enters the level and opens the pause; the static helpers then look the dialog up again on
 * each call, so they need a pause on screen. Index 0, 1 and 2 means the same booster in the
 * stocks, the flags, the toggles and the case table.
 */
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/ExitConfirmDialog.h"
#include "kitchen/PauseDialog.h"
#include "kitchen/PropsHub.h"

namespace {

using kitchen_test::KitchenFixture;
using testing::ElementsAre;

// The booster toggles as the pause dialog shows them: super cooker, double income, quick cook.
class PropsHubTest : public KitchenFixture {
protected:
    // Enters the level with the tutorial finished, the given stocks and the flags given (none by
    // default: the lobby clears them before a level), and opens the pause.
    void Pause(int levelId, std::array<int, 3> stocks = {3, 3, 3}, std::array<bool, 3> chosen = {}) {
        Boot();
        Player().IsFinishGuidance(true);
        // Stocks and flags must be in place before EnterLevel, because entering the level already
        // charges the boosters whose flag is set.
        Player().SuperCookerNum(stocks[0]);
        Player().IncomeDoubleNum(stocks[1]);
        Player().QuickCookNum(stocks[2]);
        GlobalData::IsOpenNoFireBlack = chosen[0];
        GlobalData::IsOpenDoubleCoin = chosen[1];
        GlobalData::IsOpenQuickCook = chosen[2];
        EnterLevel(levelId, levelId / 10000);
        taps_.Tap("OrderCanvas/PauseBtn");
        // A failed ASSERT ends only this helper, not the test, which would go on to dereference
        // the missing dialog.
        ASSERT_TRUE(Showing<PauseDialog>());
    }
    static PropsHub& Hub() { return *Showing<PauseDialog>()->PropsHub_; }
    static engine::gui::Toggle& ToggleOf(int i) {
        PropsHub& hub = Hub();
        return *std::array{hub.NoFireToggle, hub.DoubleCoinToggle, hub.QuickCookToggle}.at(static_cast<std::size_t>(i));
    }
    // Child i of the hub's object must hold the parts of toggle i, so the child order has to match
    // the array in ToggleOf.
    static bool Shows(int i, const char* part) {
        return Hub().Owner().Child(static_cast<std::size_t>(i))->Find(part)->ActiveSelf();
    }
    static std::vector<bool> Flags() {
        return {GlobalData::IsOpenNoFireBlack, GlobalData::IsOpenDoubleCoin, GlobalData::IsOpenQuickCook};
    }
    static std::vector<int> Stocks() {
        return {Player().SuperCookerNum(), Player().IncomeDoubleNum(), Player().QuickCookNum()};
    }
    void TapToggle(int i) { taps_.Tap(ToggleOf(i).Owner()); }
};

TEST_F(PropsHubTest, TheLevelDecidesWhichTogglesItOffers) {
    struct Case {
        int levelId;
        std::vector<bool> offered;
    };
    for (const Case& c : {Case{11101, {false, false, false}}, Case{11201, {true, false, false}},
                          Case{11901, {true, true, false}}, Case{20401, {true, true, true}}}) {
        // Three different stocks, so that a number shown at the wrong toggle fails.
        Pause(c.levelId, {3, 2, 1});
        EXPECT_EQ(Hub().nofire->Content(), "3");
        EXPECT_EQ(Hub().doubleCoin->Content(), "2");
        EXPECT_EQ(Hub().quickCook->Content(), "1");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shows(i, "LockImg"), !c.offered[static_cast<std::size_t>(i)]) << c.levelId << " toggle " << i;
            EXPECT_EQ(ToggleOf(i).Interactable(), c.offered[static_cast<std::size_t>(i)]) << c.levelId << " toggle " << i;
            TapToggle(i);
            EXPECT_EQ(Shows(i, "ChooseState"), c.offered[static_cast<std::size_t>(i)]) << c.levelId << " toggle " << i;
        }
        EXPECT_EQ(Flags(), c.offered) << c.levelId << ": a tap chooses exactly the offered boosters";
        // The offers only grow along the table, so offered[0] also tells whether any of the three
        // taps took effect: 11101 offers none and leaves the pause unswitched.
        EXPECT_EQ(Player().isChooseInPause, c.offered[0]) << c.levelId;
    }
}

TEST_F(PropsHubTest, AToggleWithoutStockChoosesNothingButLogsTheFlag) {
    Pause(20401, {0, 0, 0});
    // Started once the pause is open, so the counts below come from the three taps alone.
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) TapToggle(i);
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shows(i, "ChooseState")) << i;
    EXPECT_FALSE(Player().isChooseInPause);
    for (const char* line : {"IsOpenNoFireBlack:False", "IsOpenDoubleCoin:False", "IsOpenQuickCook:False"})
        EXPECT_EQ(log.Count(line), 1) << line;

    // Continuing must leave the stocks at 0 and not take them to -1.
    taps_.Tap(*Showing<PauseDialog>()->continueBtn);
    EXPECT_EQ(Stocks(), (std::vector<int>{0, 0, 0}));
}

TEST_F(PropsHubTest, SwitchingOffAChosenBoosterClearsItsFlagAndMark) {
    Pause(20401);
    testing_support::LogCapture log;
    TapToggle(1);
    TapToggle(1);
    EXPECT_FALSE(GlobalData::IsOpenDoubleCoin);
    EXPECT_FALSE(Shows(1, "ChooseState"));
    EXPECT_EQ(log.Count("IsOpenDoubleCoin:True"), 1);
    EXPECT_EQ(log.Count("IsOpenDoubleCoin:False"), 1);
}

TEST_F(PropsHubTest, ASwitchInThePauseChargesEveryChosenBoosterAgain) {
    // Set before Pause, so that the charge at the start of the level counts towards the task as
    // well.
    TodaysTasks(R"({"AsDivineHelp": {"Type": 5, "Level": 0}})");
    Pause(20401, {3, 3, 3}, {false, true, false});
    EXPECT_EQ(Stocks(), (std::vector<int>{3, 2, 3})) << "double income charged at the start";

    // This one switch makes continue charge the whole selection: double income goes from 2 to 1
    // although the start already charged it, quick cook from 3 to 2, and the super cooker, not
    // chosen, stays at 3.
    TapToggle(2);
    taps_.Tap(*Showing<PauseDialog>()->continueBtn);

    EXPECT_EQ(Stocks(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(AchievementProgress(AchievementType::UseDoubleIncome), 2);
    EXPECT_EQ(AchievementProgress(AchievementType::UseInstantCooking), 1);
    EXPECT_EQ(AchievementProgress(AchievementType::UseSuperKitchenware), 0);
    // Two double incomes and one quick cook: 2 + 1 = 3.
    EXPECT_EQ(DailyTaskProgress(DailyTaskType::AsDivineHelp), 3);
}

TEST_F(PropsHubTest, APauseWithoutASwitchAndTheQuitChargeNothing) {
    for (const bool close : {false, true}) {
        Pause(20401, {3, 3, 3}, {true, true, true});
        if (close) taps_.Tap(*Showing<PauseDialog>()->closeBtn);
        else taps_.Tap(*Showing<PauseDialog>()->continueBtn);
        EXPECT_EQ(Stocks(), (std::vector<int>{2, 2, 2})) << "only the start charged; close " << close;
        taps_.Tap("OrderCanvas/PauseBtn");
        EXPECT_FALSE(Player().isChooseInPause) << "a new pause starts unswitched";
    }

    // The last pass left a pause open. After a switch, continue would charge the chosen boosters;
    // leaving through the exit must not.
    TapToggle(0);
    taps_.Tap(*Showing<PauseDialog>()->exitBtn);
    // Drops the scenes loaded so far, so that only the confirmed quit is checked.
    loaded_.clear();
    taps_.Tap(*Showing<ExitConfirmDialog>()->okBtn);
    EXPECT_THAT(loaded_, ElementsAre("Lobby"));
    EXPECT_EQ(Stocks(), (std::vector<int>{2, 2, 2})) << "the quit charges nothing";
}

}  // namespace
