/*
 * Checks the tutorial's single lessons: how one starts, runs its hook, sets its saved flag and
 * leaves the game clock. The fixture enters level 10101, and a test starts a lesson on the level's
 * tutorial, then runs two frames so that the lesson's own end step happens. The results are read
 * from the saved flags, the dialogs shown, the time scale and the tutorial's record of calls.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kitchen/LevelFailDialog.h"
#include "progress/GlobalSaveData.h"

namespace {

using testing::ElementsAre;

// Until the tutorial has its overlay, a lesson ends one frame after it starts by its own end step.
class TutorialLessons : public kitchen_test::KitchenFixture {
protected:
    TutorialLessons() { EnterLevel(10101, 1); }

    // An ended lesson leaves the tutorial's object inactive, so the object is switched on again
    // before a lesson starts.
    Tutorial& Lesson() {
        Tutorial& tutorial = *Manager().Tutorial_;
        tutorial.Owner().SetActive(true);
        return tutorial;
    }
    static GlobalSaveData& Saved() { return *GlobalData::Ins()->saveData; }
};

TEST_F(TutorialLessons, SideGoalLessonEndsWithItsActionAndKeepsTheGameStopped) {
    Tutorial& tutorial = Lesson();
    tutorial.StartSpecificGuidanceSec(GuidanceType::Sec_Patience, [] {
        LevelFailDialog::Show(false);
        GlobalData::Ins()->saveData->Guidance_SideGoal_Patience(true);
    });
    // No frame has run yet: the lesson counts as running, but its hook, which opens the dialog,
    // has not been called.
    EXPECT_TRUE(GlobalData::IsRunSpeGuidance);
    EXPECT_THAT(Dialogs(), testing::IsEmpty());

    runner_.Frames(2);
    EXPECT_THAT(Dialogs(), ElementsAre(ShownDialogs::Shown{"LevelFailDialog", "false"}));
    EXPECT_TRUE(Saved().Guidance_SideGoal_Patience());
    EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
    EXPECT_FALSE(tutorial.Owner().ActiveSelf());
    // The hook has just opened a dialog, so the end of this lesson must not start the clock again.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_THAT(tutorial.Calls(), ElementsAre("StartSpecificGuidanceSec 3", "HideTutorialItem"));
}

TEST_F(TutorialLessons, LongPressLessonsRunTheirHooksAndSetTheirFlags) {
    Tutorial& tutorial = Lesson();
    int cleared = 0;
    std::vector<int> pressed;
    tutorial.OnBlackFoodBtnClick.Add([&cleared] { ++cleared; });
    tutorial.OnFinishedFoofClick.Add([&pressed](int food) { pressed.push_back(food); });

    tutorial.StartSpecificGuidance({1, 2, 0}, GuidanceType::BlackFood);
    runner_.Frames(2);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(Saved().Guidance_BlackFood());
    EXPECT_FALSE(Saved().Guidance_FinishFood());

    // Goes through Lesson() again because the first lesson has ended.
    Lesson().StartSpecificGuidance({1, 2, 0}, GuidanceType::FinishedFood);
    runner_.Frames(2);
    EXPECT_THAT(pressed, ElementsAre(0));
    EXPECT_TRUE(Saved().Guidance_FinishFood());
    EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the long-press lessons leave the game running";
}

TEST_F(TutorialLessons, SpotlightLessonResumesTimeAndOtherKindsAreRefusedOrIgnored) {
    Tutorial& tutorial = Lesson();
    bool finished = false;
    tutorial.DoGoodModeTu(GuidanceType::GoodMood, {}, [&finished] { finished = true; });
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    runner_.Frames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    Lesson().DoGoodModeTu(GuidanceType::BlackFood, {}, [] { FAIL() << "not a spotlight lesson"; });
    EXPECT_THROW(tutorial.StartSpecificGuidance({}, GuidanceType::GoodMood), std::out_of_range);
    EXPECT_THROW(tutorial.StartSpecificGuidanceSec(GuidanceType::FinishedFood, nullptr), std::out_of_range);
    // Frames run after the refused calls too, so a lesson started by mistake would show itself
    // here. The record below still holds just the first lesson's start and end.
    runner_.Frames(2);
    EXPECT_FALSE(GlobalData::IsRunSpeGuidance);
    EXPECT_THAT(tutorial.Calls(), ElementsAre("DoGoodModeTu 5", "HideTutorialItem"));
}

}  // namespace
