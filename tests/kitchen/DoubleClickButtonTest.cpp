/*
 * Drives the button with injected pointer events and compares the order of the four events it can
 * raise: click, double click, long press and the end of a press. The listeners write into one
 * shared log, so a test sees both which events came and in what sequence. Input is queued first
 * and takes effect in the frame that follows, so helpers always run a frame after injecting.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/PointerHitTarget.h"
#include "kitchen/DoubleClickButton.h"
#include "ui/UiTest.h"

using engine::Input;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The button spans x 275 to 475 and y 617 to 717, so kOn is its centre and kOff lies well outside.
constexpr Vec2 kOn{375, 667};
constexpr Vec2 kOff{50, 50};

// A 200 x 100 button in the middle of the screen, stepped at 8 frames a second, that logs its events.
class DoubleClickButtonTest : public ui_test::UiTest {
protected:
    DoubleClickButtonTest() {
        engine::SceneObject::Create("events")->AddComponent<engine::gui::EventSystem>();
        engine::SceneObject* canvas = engine::SceneObject::Create("canvas");
        canvas->AddComponent<engine::gui::Canvas>();
        canvas->AddComponent<engine::gui::PointerHitTarget>();
        engine::gui::LayoutRect& rect = MakeRect("button", canvas, {200, 100});
        rect.Owner().AddComponent<engine::gui::Image>();
        button_ = rect.Owner().AddComponent<DoubleClickButton>();
        button_->Clicked().Add([this] { log_.push_back("click"); });
        button_->OnDoubleClick().Add([this] { log_.push_back("double"); });
        button_->OnLongPress().Add([this] { log_.push_back("long"); });
        button_->OnLongPressOver().Add([this] { log_.push_back("over"); });
        runner_.Frames(1);
    }

    void Down(Vec2 at = kOn) {
        Input::InjectPointerDown(at);
        runner_.Frames(1);
    }
    void Up(Vec2 at = kOn) {
        Input::InjectPointerUp(at);
        runner_.Frames(1);
    }

    DoubleClickButton* button_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(DoubleClickButtonTest, APressBecomesALongPressOnlyAfterMoreThanASecond) {
    Down();
    // A frame is an eighth of a second, which binary floating point holds exactly, so eight of
    // them add up to 1 with no rounding. That makes the strict limit testable: 1 s is not enough,
    // and the ninth frame, at 1.125 s, is.
    runner_.Frames(8);  // exactly a second after the press
    EXPECT_THAT(log_, IsEmpty());
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("long"));
    // Two more seconds of holding must not report the long press again.
    runner_.Frames(16);
    EXPECT_THAT(log_, ElementsAre("long"));
    Up();
    // The release comes before its click, so the click is a tap.
    EXPECT_THAT(log_, ElementsAre("long", "over", "click"));
}

TEST_F(DoubleClickButtonTest, APressThatSlidesOffAndBackNeverBecomesALongPress) {
    Down();
    // Leaving the button ends the wait for a long press, and coming back does not restart it,
    // although the pointer is then held for three seconds. The end of the press is reported at the
    // release, not when the pointer slides off.
    Input::InjectPointerMove(kOff);
    runner_.Frames(2);
    Input::InjectPointerMove(kOn);
    runner_.Frames(24);
    EXPECT_THAT(log_, IsEmpty());
    Up();
    EXPECT_THAT(log_, testing::Contains("over"));
    EXPECT_THAT(log_, testing::Not(testing::Contains("long")));
}

TEST_F(DoubleClickButtonTest, AHeldPressStandsStillWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    Down();
    // Three seconds' worth of frames, none of which count towards the long press.
    runner_.Frames(24);
    EXPECT_THAT(log_, IsEmpty());
    engine::Time::SetTimeScale(1);
    runner_.Frames(9);
    EXPECT_THAT(log_, ElementsAre("long"));
}

TEST_F(DoubleClickButtonTest, QuickTapsAreATapThenADoubleClickThenNothing) {
    // The third quick tap gives neither a click nor a second double click.
    const struct {
        int taps;
        std::vector<std::string> clicks;
    } cases[] = {
        {1, {"click"}},
        {2, {"click", "double"}},
        {3, {"click", "double"}},
    };
    for (const auto& c : cases) {
        log_.clear();
        for (int tap = 0; tap < c.taps; ++tap) {
            // Press and release share one frame, so taps follow each other at 0.125 s.
            Input::InjectPointerDown(kOn);
            Input::InjectPointerUp(kOn);
            runner_.Frames(1);
        }
        // Releases also log "over", which is left out here to compare the clicks alone.
        std::vector<std::string> clicks;
        for (const std::string& event : log_)
            if (event != "over") clicks.push_back(event);
        EXPECT_EQ(clicks, c.clicks) << c.taps << " taps";
        // Ends the run of taps, so the next case's first tap counts as a single one.
        runner_.Frames(8);  // well past the double-click time
    }
}

TEST_F(DoubleClickButtonTest, ATapClicksEvenWhenTheButtonIsNotInteractable) {
    // Switching interaction off does not silence the button: the press still ends and still
    // clicks.
    button_->SetInteractable(false);
    Down();
    Up();
    EXPECT_THAT(log_, ElementsAre("over", "click"));
}

}  // namespace
