/*
 * Drives the kitchen's top bar through real levels: the countdown or customer count, the sliding
 * sign, the goal counters and the dialogs that end a level. EnterLevelOf edits the level table so
 * that one level id can serve as a timed or a customer level. The tests then let the headless
 * runner pass scaled seconds, or call the bar's methods directly, and read the texts and the list
 * of shown dialogs.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "progress/GlobalSaveData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 10101;  // a customer-count coin level of restaurant 1: 25 coins, 8 customers

class TopBarTest : public kitchen_test::KitchenFixture {
protected:
    // Enters level 10101, made timed with the given seconds (0: customers) and the given customers.
    void EnterLevelOf(int seconds, int customers = 0) {
        // Boot comes first and EnterLevel last, so the level starts from the edited cells: column
        // 1 holds the seconds, column 2 the customers.
        Boot();
        EditLevelTable(LevelCell("restaurant_1", kLevel, 1, seconds));
        EditLevelTable(LevelCell("restaurant_1", kLevel, 2, customers));
        EnterLevel(kLevel, 1);
    }
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
    static std::string Limit() { return Bar().levelNature->Content(); }
    static std::string Sign() {
        return Bar().TimeOrPerson->Child(0)->GetComponent<engine::gui::Text>()->Content();
    }
    // The sign's slide is measured on its local height, and the tests compare it with the value
    // taken right after the level starts.
    static float SignY() { return Bar().TimeOrPerson->GetTransform().LocalPosition().y; }
    static std::vector<std::string> DialogNames() {
        std::vector<std::string> names;
        for (const ShownDialogs::Shown& shown : Dialogs()) names.push_back(shown.dialog);
        return names;
    }
    static float SignHeight() { return 64; }  // the sign panel's height in the scene
};

TEST_F(TopBarTest, TimedLevelCountsDownAndSignsThreeSecondsBeforeTheEnd) {
    struct Case {
        int seconds;
        double signAt;  // scaled seconds after the start; 0: never
    };
    // The sign comes when 3 s are left: 20 - 3 = 17 and 4 - 3 = 1. A 3 s level already starts at
    // that mark, so it never crosses it.
    for (const Case& c : {Case{20, 17}, Case{4, 1}, Case{3, 0}}) {
        EnterLevelOf(c.seconds);
        EXPECT_TRUE(Bar().timerIcon->ActiveSelf());
        EXPECT_FALSE(Bar().personIcon->ActiveSelf());
        EXPECT_EQ(Limit(), std::to_string(c.seconds));
        const float home = SignY();
        if (c.signAt > 0) {
            runner_.Seconds(c.signAt - 0.1);
            EXPECT_EQ(Sign(), "") << c.seconds;
            // This passes the mark by 0.3 s, which is enough for the slide to finish while the
            // clock still shows 3.
            runner_.Seconds(0.4);
            EXPECT_EQ(Limit(), "3");
            EXPECT_EQ(Sign(), LocalizedUtil::T("Time_Reach")) << c.seconds;
            EXPECT_FLOAT_EQ(SignY(), home - SignHeight()) << "slid down by its height";
        } else {
            runner_.Seconds(c.seconds + 0.5);
            EXPECT_EQ(Sign(), "") << "a level of 3 s or less never signs";
            EXPECT_FLOAT_EQ(SignY(), home);
        }
    }
}

TEST_F(TopBarTest, AtZeroAnUnmetGoalOpensTheTimeShortageAtOnceAndAMetOneWinsTwoSecondsLater) {
    EnterLevelOf(3);
    runner_.Seconds(2.9);
    EXPECT_THAT(Dialogs(), IsEmpty());
    runner_.Seconds(0.2);
    EXPECT_EQ(Limit(), "0");
    EXPECT_THAT(DialogNames(), ElementsAre("TimeLackDialog"));

    EnterLevelOf(3);
    // The level asks for 25 coins, so this meets the goal at once. Reaching the goal does not end
    // a timed level early; the win waits for zero.
    Bar().SetMainGoalCoinType(25);
    runner_.Seconds(3.1);
    // The list still holds the first level's dialog. Zero falls at 3 s, the checks stand at 3.1,
    // 4.9 and 5.2 s, and the win dialog comes in the last gap, about 5 s in.
    EXPECT_THAT(DialogNames(), ElementsAre("TimeLackDialog")) << "no new dialog yet";
    runner_.Seconds(1.8);
    EXPECT_THAT(DialogNames(), ElementsAre("TimeLackDialog"));
    runner_.Seconds(0.3);
    EXPECT_THAT(DialogNames(), ElementsAre("TimeLackDialog", "LevelSucceedDialog"));
}

TEST_F(TopBarTest, ExtraSecondsSlideTheSignBackAndCountAgain) {
    EnterLevelOf(4);
    const float home = SignY();
    // Both marks are passed by now: the sign slid down at 1 s and the shortage dialog opened at 4
    // s.
    runner_.Seconds(4.5);
    ASSERT_THAT(DialogNames(), ElementsAre("TimeLackDialog"));

    // The seconds come from the argument, whatever the method's name says: the clock goes to 30.
    Bar().OnAdd10Seconds(30);
    engine::Time::SetTimeScale(1);  // as the dialog's use does
    EXPECT_EQ(Limit(), "30");
    runner_.Seconds(0.3);
    EXPECT_FLOAT_EQ(SignY(), home);
    // With the 0.3 s before it this makes 1.1 s, so one whole second has been counted off.
    runner_.Seconds(0.8);
    EXPECT_EQ(Limit(), "29");
}

TEST_F(TopBarTest, TheClockHoldsWhileTimeStands) {
    EnterLevelOf(20);
    // The clock moves in whole seconds: after 2.5 s two are gone, leaving 18.
    runner_.Seconds(2.5);
    EXPECT_EQ(Limit(), "18");
    engine::Time::SetTimeScale(0);
    runner_.Seconds(10);
    EXPECT_EQ(Limit(), "18");
    engine::Time::SetTimeScale(1);
    runner_.Seconds(1);
    EXPECT_EQ(Limit(), "17");
}

TEST_F(TopBarTest, CustomersToCome) {
    EnterLevelOf(20);
    Bar().SetCutLeftPersonNum();
    EXPECT_EQ(Limit(), "20") << "a timed level ignores arrivals";

    EnterLevelOf(0, 2);
    EXPECT_TRUE(Bar().personIcon->ActiveSelf());
    EXPECT_FALSE(Bar().timerIcon->ActiveSelf());
    // In a customer level each call takes one off. The "Close" sign comes with the step to 0, and
    // a further call must not make the count negative.
    Bar().SetCutLeftPersonNum();
    EXPECT_EQ(Limit(), "1");
    EXPECT_EQ(Sign(), "");
    Bar().SetCutLeftPersonNum();
    EXPECT_EQ(Limit(), "0");
    EXPECT_EQ(Sign(), LocalizedUtil::T("Close"));
    Bar().SetCutLeftPersonNum();
    EXPECT_EQ(Limit(), "0") << "the count stays at 0";

    // The given number replaces what is left instead of adding to it: with 2 left, 3 more show 3
    // and not 5.
    for (int left : {0, 2}) {
        EnterLevelOf(0, left);
        Bar().OnAddCustomerNum(3);
        EXPECT_EQ(Limit(), "3") << left << " left";
        EXPECT_EQ(Bar().cutPersonNum, 3);
    }
}

TEST_F(TopBarTest, GoalCountersAndTheCoinsTheLevelEarned) {
    int announced = -1;
    Boot();
    // The listener is added before the level is entered, so it is in place when the goal type is
    // announced; -1 would mean that no message came.
    Messenger::AddListener(MessageId::SendMainGoalType,
                           Callback<int>::FromCallable([&announced](int type) { announced = type; }));

    EnterLevel(10401, 1);  // 4 dishes
    runner_.Frames(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Bar().CutMainGoalNumText->Content(), "/4");
    EXPECT_TRUE(Bar().mainGoalsTran->Child(1)->ActiveSelf());
    EXPECT_FALSE(Bar().mainGoalsTran->Child(0)->ActiveSelf());
    EXPECT_TRUE(Bar().SecondGoalsTran->Child(0)->ActiveSelf()) << "no side goal";
    // Three kinds of progress are reported, but this level counts dishes, so the goal moves by 1
    // alone. The 12 coins are still kept for the end of the level.
    Bar().SetMainGoalCoinType(12);
    Bar().SetMainGoalDishType(1);
    Bar().SetMainGoalPraiseType(1);
    EXPECT_EQ(Bar().CutMainGoalNum(), 1);
    EXPECT_EQ(Bar().GameoverCoinNum(), 12);
    EXPECT_EQ(Bar().CutMainGoalProgress->Content(), "1");
    // The bar moves to its value over time; one dish of four ends at 0.25.
    runner_.Seconds(0.35);
    EXPECT_FLOAT_EQ(Bar().mainGoalFillBar->FillAmount(), 0.25f);

    EnterLevel(kLevel, 1);  // 25 coins
    // Here the goal is coins, so the dish is ignored and both counters read 5. Another 20 make the
    // 25 needed.
    Bar().SetMainGoalCoinType(5);
    Bar().SetMainGoalDishType(1);
    EXPECT_EQ(Bar().CutMainGoalNum(), 5);
    EXPECT_EQ(Bar().GameoverCoinNum(), 5);
    EXPECT_FALSE(Bar().IsMainGoalFinish());
    Bar().SetMainGoalCoinType(20);
    EXPECT_TRUE(Bar().IsMainGoalFinish());
}

TEST_F(TopBarTest, ALevelWithoutAGoalCountsAsMetAndItsSideGoalIconShows) {
    Boot();
    // Column 4 at 0 takes the main goal away, and column 3 at 2 picks the rubbish side goal, whose
    // icon is child 2. Child 0 is the icon for no side goal.
    EditLevelTable(LevelCell("levelOutSide", kLevel, 4, 0));
    EditLevelTable(LevelCell("levelOutSide", kLevel, 3, 2));
    EnterLevel(kLevel, 1);
    EXPECT_TRUE(Bar().IsMainGoalFinish());
    EXPECT_EQ(Bar().SecondGoalType(), SecondGoalType::Rubbish);
    EXPECT_TRUE(Bar().SecondGoalsTran->Child(2)->ActiveSelf());
    EXPECT_FALSE(Bar().SecondGoalsTran->Child(0)->ActiveSelf());
}

TEST_F(TopBarTest, TimeModeLessonComesFiveSecondsIntoLevel10901OncePerSave) {
    EnterLevel(10901, 1);
    Tutorial& tutorial = *Manager().Tutorial_;
    runner_.Seconds(4.9);
    EXPECT_THAT(tutorial.Calls(), IsEmpty());
    runner_.Seconds(0.2);
    EXPECT_THAT(tutorial.Calls(), testing::Contains("DoGoodModeTu 6"));
    EndLesson();
    // Ending the lesson must save this flag, as it keeps the lesson from coming back when the
    // level is entered again below.
    EXPECT_TRUE(GlobalData::Ins()->saveData->IsFinishTimeMode());

    EnterLevel(10901, 1);
    runner_.Seconds(6);
    EXPECT_THAT(Manager().Tutorial_->Calls(), IsEmpty());
}

}  // namespace
