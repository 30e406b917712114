/*
 * Checks the restaurant scene around the play itself: what entering a level builds and charges,
 * how its end is decided, and what is gone once it is left. Tests set flags, stocks or table cells
 * first and then enter, because the level takes them up while loading. Booster flags and the time
 * scale are static, while the scene's manager, board and tutorial are replaced with each load.
 * Several dialogs open at a later frame than their cause, so tests run frames between the trigger
 * and the check.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/GameControl.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/HallOneBoard.h"
#include "kitchen/HallThreeBoard.h"
#include "kitchen/HallTwoBoard.h"
#include "kitchen/ModWindowHall.h"
#include "lobby/UI/AudioManager.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"

namespace {

using kitchen_test::KitchenFixture;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelScene : public KitchenFixture {
protected:
    // Direct children only, in child order, and without the inactive ones, so an exact match also
    // shows that the other backgrounds are off.
    static std::vector<std::string> ActiveChildren(const char* path) {
        std::vector<std::string> names;
        for (const engine::SceneObject* child : testing_support::TapDriver::Find(path).Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    // Switches on all three boosters and gives them equal stocks, so that one charge shows as one
    // less in each place.
    void ChooseAllBoosters(int stock) {
        GlobalData::IsOpenNoFireBlack = GlobalData::IsOpenDoubleCoin = GlobalData::IsOpenQuickCook = true;
        Player().SuperCookerNum(stock);
        Player().IncomeDoubleNum(stock);
        Player().QuickCookNum(stock);
    }
    // The order is super cooker, double income, quick cook, and the expected lists below follow
    // it.
    std::vector<int> Stocks() {
        return {Player().SuperCookerNum(), Player().IncomeDoubleNum(), Player().QuickCookNum()};
    }
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
};

TEST_F(LevelScene, RestaurantThreeShowsItsBoardMusicAndBackgrounds) {
    EnterLevel(30101, 3);

    ASSERT_TRUE(HallSceneManager::Ins().Get());
    EXPECT_EQ(ActiveScene(), "Restaurant");
    EXPECT_EQ(engine::SceneManager::ActiveScene().BuildIndex(), 2);
    EXPECT_EQ(Player().GetCutUiMod().Get(), ModWindowDialog::Ins().Get());
    ASSERT_TRUE(HallThreeBoard::Ins().Get());
    // The board answers both under its own type and under the shared base, while the boards of the
    // other two restaurants don't exist.
    EXPECT_EQ(HallBoardBase::Ins().Get(), HallThreeBoard::Ins().Get());
    EXPECT_FALSE(HallTwoBoard::Ins().Get());
    EXPECT_FALSE(HallOneBoard::Ins().Get());
    EXPECT_EQ(HallThreeBoard::Ins()->Owner().GetComponentInParent<ModWindowHall>(), ModWindowHall::Ins().Get());

    const engine::gui::AudioSource& music = *UI::AudioManager::Ins()->MusicPlayer->Source();
    ASSERT_TRUE(music.Clip());
    EXPECT_THAT(music.Clip()->Name(), testing::HasSubstr("BGM3"));
    EXPECT_TRUE(music.Loop());
    EXPECT_TRUE(music.IsPlaying());

    EXPECT_THAT(ActiveChildren("Background"), ElementsAre("Up3", "Down3"));
    EXPECT_EQ(Bar().levelNature->Content(), "8") << "the top bar shows the customers to come";
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GameOverCtrl::ComboReward, 0);
}

TEST_F(LevelScene, PatienceRunsOnlyWhenTheLevelRecordSaysOne) {
    Boot();
    // The value 2 makes sure that patience is switched on by exactly 1 and not by any value other
    // than 0.
    for (auto [value, on] : {std::pair{1, true}, {0, false}, {2, false}}) {
        EditLevelTable(OpenPatience(10101, value));
        // Confirms that the edit reached the table; otherwise the check below would test the old
        // record.
        ASSERT_EQ(DataController::Ins()->GetCutLevelOutSide(10101).openPatience, value);
        // Preset to the opposite of what is expected, so the test passes only if entering the
        // level writes the flag.
        Player().isOpenPatience = !on;
        EnterLevel(10101, 1);
        EXPECT_EQ(Player().isOpenPatience, on) << "openPatience " << value;
    }
}

TEST_F(LevelScene, PauseButtonShowsOnlyOnceTheTutorialIsFinishedAndStopsTheLevel) {
    EnterLevel(10101, 1);
    EXPECT_FALSE(Manager().pauseBtn->ActiveSelf());

    Player().IsFinishGuidance(true);
    // The tutorial is finished between two entries, and the second level shows the button.
    EnterLevel(10101, 1);
    ASSERT_TRUE(Manager().pauseBtn->ActiveSelf());
    taps_.Tap("OrderCanvas/PauseBtn");
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_THAT(Dialogs(), ElementsAre(ShownDialogs::Shown{"PauseDialog", ""}));
}

TEST_F(LevelScene, EnteringWithThreeBoostersChargesEachOnce) {
    TodaysTasks(R"({"AsDivineHelp": {"Type": 5, "Level": 0}})");
    Boot();
    ChooseAllBoosters(2);
    ASSERT_EQ(DailyTaskProgress(DailyTaskType::AsDivineHelp), 0);

    EnterLevel(10501, 1);

    EXPECT_EQ(Stocks(), (std::vector<int>{1, 1, 1}));
    for (AchievementType type : {AchievementType::UseSuperKitchenware, AchievementType::UseDoubleIncome,
                                 AchievementType::UseInstantCooking})
        EXPECT_EQ(AchievementProgress(type), 1) << static_cast<int>(type);
    // The daily task counts boosters and not levels: three at one entry make three steps.
    EXPECT_EQ(DailyTaskProgress(DailyTaskType::AsDivineHelp), 3);
}

TEST_F(LevelScene, PauseChargesTheChosenBoostersOnlyWhenOneWasSwitchedDuringIt) {
    EnterLevel(10501, 1);
    // Chosen after the level was entered, so entry itself charged nothing and the stocks are still
    // full.
    ChooseAllBoosters(3);
    GlobalData::IsOpenQuickCook = false;

    Player().isChooseInPause = false;
    Manager().CalcPropsNum();
    EXPECT_EQ(Stocks(), (std::vector<int>{3, 3, 3}));

    Player().isChooseInPause = true;
    Manager().CalcPropsNum();
    // Super cooker and double income drop from 3 to 2; quick cook was switched off above and keeps
    // its 3.
    EXPECT_EQ(Stocks(), (std::vector<int>{2, 2, 3}));
}

TEST_F(LevelScene, ALevelTheOrderTablesLackGoesBackToTheLobbyAndChargesNothing) {
    Boot();
    ChooseAllBoosters(2);
    testing_support::LogCapture log;

    EnterLevel(10104, 1);
    // Gives the return to the lobby a frame to take place.
    runner_.Frames(1);

    EXPECT_TRUE(log.Contains("10104")) << "the error names the level";
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_THAT(loaded_, ElementsAre("Boot", "Lobby", "Restaurant", "Lobby"));
    // The stocks must be intact, so the boosters may be charged only once the level is known to
    // have orders.
    EXPECT_EQ(Stocks(), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(HallOneBoard::Ins().Get());
}

TEST_F(LevelScene, LevelEndDecidesTwoSecondsLaterAndWaitsWhileTimeStands) {
    struct Case {
        bool goalMet;
        const char* dialog;
    };
    for (const Case& c : {Case{true, "LevelSucceedDialog"}, Case{false, "CustomerLackDialog"}}) {
        EnterLevel(10101, 1);
        const std::size_t before = Dialogs().size();
        // Fills the main goal up to its total. In the other case it stays short, and the same call
        // ends in the customer shortage.
        if (c.goalMet) Bar().SetMainGoalCoinType(static_cast<int>(Bar().totalMainGoalNum));
        Manager().GameOverCtrl_->GameWin();

        // One second runs, five more pass with time held, then 0.95 makes 1.95 and nothing may
        // open yet; the last 0.1 makes 2.05 and passes the two seconds. If held time counted, the
        // dialog would open during the five seconds.
        runner_.Seconds(1.0);
        engine::Time::SetTimeScale(0);
        runner_.Seconds(5.0);
        EXPECT_EQ(Dialogs().size(), before) << "held while the time scale is 0";
        engine::Time::SetTimeScale(1);
        runner_.Seconds(0.95);
        EXPECT_EQ(Dialogs().size(), before);
        runner_.Seconds(0.1);
        ASSERT_EQ(Dialogs().size(), before + 1);
        EXPECT_EQ(Dialogs().back().dialog, c.dialog);
    }
}

TEST_F(LevelScene, GameOverMessageOpensTheFailDialogAtTheNextPump) {
    EnterLevel(10101, 1);
    Messenger::Broadcast(MessageId::Message_GameOver);
    EXPECT_THAT(Dialogs(), IsEmpty());
    runner_.Frames(1);
    EXPECT_THAT(Dialogs(), ElementsAre(ShownDialogs::Shown{"LevelFailDialog", "true"}));
}

TEST_F(LevelScene, AReloadLeavesNoListenerOfTheLevelBefore) {
    EnterLevel(10101, 1);
    // A handle and not a plain pointer: it reads as null once its object is destroyed, so it can
    // be asked after the reload.
    const engine::Handle<HallSceneManager> first = HallSceneManager::Ins();
    EnterLevel(10101, 1);
    EXPECT_NE(HallSceneManager::Ins().Get(), first.Get());
    EXPECT_FALSE(first.Get()) << "the first level's manager is gone";

    Messenger::Broadcast(MessageId::Message_GameOver);
    runner_.Frames(1);
    // Two levels were loaded but one dialog opens; a listener left by the first would have opened
    // a second.
    EXPECT_THAT(Dialogs(), ElementsAre(ShownDialogs::Shown{"LevelFailDialog", "true"}));

    engine::SceneManager::LoadScene(fourkitchens::kLobbyScene);
    runner_.Frames(1);
    EXPECT_FALSE(HallSceneManager::Ins().Get());
    Messenger::Broadcast(MessageId::Message_GameOver);
    runner_.Frames(1);
    EXPECT_EQ(Dialogs().size(), 1u) << "the level's listener went with it";
}

TEST_F(LevelScene, FirstRunShowsTheTutorialObjectAndStartsTheHallGuidanceOnRequest) {
    // Set before entering, since the tutorial object is shown and its first call made while the
    // level loads.
    GlobalData::IsRunningGuidance = true;
    EnterLevel(10101, 1);
    Tutorial& tutorial = *Manager().Tutorial_;
    EXPECT_TRUE(tutorial.Owner().ActiveSelf());
    EXPECT_THAT(tutorial.Calls(), ElementsAre("HideTutorialItem"));

    Manager().StartTuorial();
    EXPECT_THAT(tutorial.Calls(), ElementsAre("HideTutorialItem", "StartGuidanceInHall"));
}

TEST_F(LevelScene, WithoutTheFirstRunTheTutorialObjectStaysHidden) {
    EnterLevel(10101, 1);
    EXPECT_FALSE(Manager().Tutorial_->Owner().ActiveSelf());
    EXPECT_THAT(Manager().Tutorial_->Calls(), IsEmpty());
}

}  // namespace
