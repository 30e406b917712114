/*
 * Drives an animator frame by frame and checks when the end of a cycle is reported: once the state
 * passes about 0.9 of a cycle, or when a frame jumps over that point, and once per end. The first
 * test lets the clip play at its own pace, while the second freezes the animator and places it by
 * hand through FrameAt. The callback set in the constructor gathers the reports in a list that the
 * tests count and compare.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/gui/AnimationClip.h"
#include "engine/gui/Animator.h"
#include "ui/widgets/AnimatorCheckEnd.h"

using engine::gui::AnimationClip;
using engine::gui::Animator;
using engine::gui::AnimatorStateInfo;

namespace {

// An animator looping a 2-second clip (1/16 of a cycle per frame) and a check that notes each report
// as "state/clip@normalized time".
class AnimatorCheckEndTest : public ui_test::UiTest {
protected:
    AnimatorCheckEndTest() {
        animator_->AddState("Spin", std::make_shared<AnimationClip>("spin", 2.0f, true));
        animator_->Play("Spin");
        check_->OnAnimatorStateEnd = AnimatorCheckEnd::StateEnd::FromCallable(
            [this](const AnimatorStateInfo& state, const std::shared_ptr<AnimationClip>& clip) {
                reports_.push_back(state.name + "/" + clip->Name() + "@" + std::to_string(state.normalizedTime));
            });
    }

    // Runs one frame at the given place of the state (the animator itself stands still).
    void FrameAt(float normalizedTime) {
        animator_->Play("Spin", 0, normalizedTime);
        runner_.Frames(1);
    }

    // Declared before the check, whose initializer uses it: members are initialized in the order
    // of their declaration.
    Animator* animator_ = engine::SceneObject::Create("Pot")->AddComponent<Animator>();
    AnimatorCheckEnd* check_ = animator_->Owner().AddComponent<AnimatorCheckEnd>();
    std::vector<std::string> reports_;
};

TEST_F(AnimatorCheckEndTest, ReportsOncePerCycleNearItsEnd) {
    // Fourteen frames of 1/16 reach 0.875 and the fifteenth 0.9375. Sixteenths are exact in
    // binary, so the times can be compared as text.
    runner_.Frames(14);
    EXPECT_TRUE(reports_.empty()) << "0.875 is not yet near the end";
    runner_.Frames(1);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], "Spin/spin@0.937500");
    runner_.Frames(2);
    EXPECT_EQ(reports_.size(), 1u) << "1.0 and 1.0625 belong to the same end";
    // 15 + 2 + 14 = 31 frames, and 31/16 = 1.9375, the same place one cycle later.
    runner_.Frames(14);
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[1], "Spin/spin@1.937500");
}

TEST_F(AnimatorCheckEndTest, AFrameJumpingPastTheEndStillReports) {
    // At speed 0 a frame adds no time of its own, so the check sees exactly the times given to
    // FrameAt.
    animator_->SetSpeed(0);
    struct Step {
        float time;
        std::size_t reports;
        const char* what;
    };
    // The order matters, as one check lives through the whole table and the counts are running
    // totals. From 1.5 to 3.6 two cycle ends are passed but one report is made; it also stands for
    // the end of cycle 3, so 3.95 and 4.1 add nothing, and 4.92 is the next to count.
    const Step steps[] = {
        {0.3f, 0, "mid-cycle"},
        {1.4f, 1, "jumped past 0.9 and the cycle's end"},
        {1.5f, 1, "same cycle"},
        {3.6f, 2, "jumped over a whole cycle"},
        {3.95f, 2, "this cycle's end was already reported"},
        {4.1f, 2, "the crossing right after a report is the same end"},
        {4.2f, 2, "cleared"},
        {4.92f, 3, "near the end again"},
    };
    for (const Step& step : steps) {
        FrameAt(step.time);
        EXPECT_EQ(reports_.size(), step.reports) << "at " << step.time << ": " << step.what;
    }
}

TEST_F(AnimatorCheckEndTest, WithoutACallbackOrAnAnimatorItJustWatches) {
    // With an empty callback the fifteenth frame, at 0.9375, must still set the flag without
    // calling anything.
    check_->OnAnimatorStateEnd = {};
    runner_.Frames(15);
    EXPECT_TRUE(check_->thisAnimAlreadyEnd);
    // This object has no Animator, so its frames must pass without one and leave the flag unset.
    auto* lonely = engine::SceneObject::Create("Lonely")->AddComponent<AnimatorCheckEnd>();
    runner_.Frames(2);
    EXPECT_FALSE(lonely->thisAnimAlreadyEnd);
}

}  // namespace
