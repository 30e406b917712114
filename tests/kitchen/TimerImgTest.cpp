/*
 * Runs the timer ring's green and yellow fills on a headless frame runner and checks visibility,
 * fill amounts and completion callbacks. The ring and its four images are built in code, and
 * finished_ counts how often a fill has called back. Eight frames make up a one-second fill, so
 * frame counts stand for exact fractions of it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Image.h"
#include "engine/tween/Tween.h"
#include "kitchen/TimerImg.h"
#include "ui/UiTest.h"

using engine::gui::Image;

namespace {

// A ring like the griddle's: hidden at first, two backgrounds and two fills under it.
class TimerImgTest : public ui_test::UiTest {
protected:
    TimerImgTest() {
        engine::SceneObject* object = engine::SceneObject::Create("Ring");
        // ring_ has to be set before the images are made, because MakeImage hangs each of them
        // under the ring's object.
        ring_ = object->AddComponent<TimerImg>();
        ring_->timerBgGreen = MakeImage("BgGreen");
        ring_->timerBgRed = MakeImage("BgRed");
        ring_->greenImg = MakeImage("Green");
        ring_->yellowImg = MakeImage("Yellow");
        object->SetActive(false);
    }

    Image* MakeImage(const std::string& name) {
        return engine::SceneObject::Create(name, &ring_->Owner())->AddComponent<Image>();
    }
    static bool Shown(const engine::Handle<Image>& image) { return image->Owner().ActiveSelf(); }

    TimerImg* ring_ = nullptr;
    int finished_ = 0;
    std::function<void()> count_ = [this] { ++finished_; };
};

TEST_F(TimerImgTest, EachFillShowsItsBackgroundAndRisesAlongItsEase) {
    struct Case {
        const char* what;
        std::function<void(TimerImg&, std::function<void()>)> fill;
        bool green;      // the green background and fill, else the red and yellow
        float halfway;   // after half the time
        float atEnd;     // the member's fill once complete
    };
    // A linear fill is at 0.5 after half its time. The default ease is already at 0.75, which fits
    // a quadratic ease-out: 1 - (1 - 0.5)² = 0.75.
    const Case cases[] = {
        {"green, linear", [](TimerImg& r, auto f) { r.FillTimerImgGreen(1, f); }, true, 0.5f, 1},
        {"green, emptied at the end", [](TimerImg& r, auto f) { r.FillTimerImgGreenEndReset(1, f); }, true, 0.5f, 0},
        {"yellow on red, linear", [](TimerImg& r, auto f) { r.FillTimerImgYellowCanStop(1, f); }, false, 0.5f, 1},
        {"green, default ease", [](TimerImg& r, auto f) { r.FillTimerImgGreenCanStop(1, f); }, true, 0.75f, 1},
        {"yellow on red, default ease", [](TimerImg& r, auto f) { r.FillTimerImgYellow(1, f); }, false, 0.75f, 1},
    };
    for (const Case& c : cases) {
        // Both fills start at 0.3, so the check for 0 on the other image proves that starting a
        // fill empties it.
        ring_->greenImg->SetFillAmount(0.3f);
        ring_->yellowImg->SetFillAmount(0.3f);
        finished_ = 0;
        c.fill(*ring_, count_);
        EXPECT_TRUE(ring_->Owner().ActiveSelf()) << c.what;
        EXPECT_EQ(Shown(ring_->timerBgGreen), c.green) << c.what;
        EXPECT_EQ(Shown(ring_->timerBgRed), !c.green) << c.what;
        const engine::Handle<Image>& filled = c.green ? ring_->greenImg : ring_->yellowImg;
        const engine::Handle<Image>& other = c.green ? ring_->yellowImg : ring_->greenImg;
        EXPECT_EQ(other->FillAmount(), 0) << c.what;

        runner_.Frames(4);  // half a second
        EXPECT_FLOAT_EQ(filled->FillAmount(), c.halfway) << c.what;
        // Four and three frames make 0.875 s, still short of the end; the eighth frame reaches 1 s
        // and completes the fill.
        runner_.Frames(3);
        EXPECT_EQ(finished_, 0) << c.what;
        runner_.Frames(1);
        EXPECT_EQ(filled->FillAmount(), c.atEnd) << c.what;
        EXPECT_EQ(other->FillAmount(), 0) << c.what;
        EXPECT_EQ(finished_, 1) << c.what;
        // The ring is hidden again so that the next case shows its fill turning the ring on by
        // itself.
        ring_->Owner().SetActive(false);
    }
}

TEST_F(TimerImgTest, AFillOfNoTimeCompletesAtTheNextUpdate) {
    ring_->FillTimerImgGreen(0, count_);
    // Even with no time to run, the callback must not fire inside the call that starts the fill.
    EXPECT_EQ(finished_, 0);
    runner_.Frames(1);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(ring_->greenImg->FillAmount(), 1);
}

TEST_F(TimerImgTest, AFillStoppedByItsHandleRunsNoCompletion) {
    engine::Tween burn = ring_->FillTimerImgYellowCanStop(1, count_);
    runner_.Frames(2);
    burn.Kill();
    // Twenty frames are far more than the six the fill still needed, so a live tween would have
    // finished and called back.
    runner_.Frames(20);
    EXPECT_EQ(finished_, 0);
    EXPECT_FLOAT_EQ(ring_->yellowImg->FillAmount(), 0.25f);
}

TEST_F(TimerImgTest, ASecondFillDoesNotStopTheFirst) {
    ring_->FillTimerImgGreen(1, count_);
    runner_.Frames(5);
    // The first fill ends at frame 8 and this one, started at frame 5, at frame 13. After ten
    // frames one has called back, after fourteen both. The restart sets the shared image to 0
    // without ending the first tween.
    ring_->FillTimerImgGreen(1, count_);
    EXPECT_EQ(ring_->greenImg->FillAmount(), 0);
    runner_.Frames(5);  // the first completes
    EXPECT_EQ(finished_, 1);
    runner_.Frames(4);
    EXPECT_EQ(finished_, 2);
    EXPECT_EQ(ring_->greenImg->FillAmount(), 1);
}

TEST_F(TimerImgTest, FillsStandStillWhileTheTimeScaleIsZero) {
    ring_->FillTimerImgGreen(1, count_);
    runner_.Frames(2);
    engine::Time::SetTimeScale(0);
    // Forty frames at scale 0 add nothing to the two already run, so six more at scale 1 complete
    // the eight.
    runner_.Frames(40);
    EXPECT_FLOAT_EQ(ring_->greenImg->FillAmount(), 0.25f);
    engine::Time::SetTimeScale(1);
    runner_.Frames(6);
    EXPECT_EQ(finished_, 1);
}

}  // namespace
