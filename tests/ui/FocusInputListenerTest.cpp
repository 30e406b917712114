/*
 * Checks which events the key listener raises, when and in which order. Each event gets a handler
 * that appends a name to events_; a test injects keys, runs a frame so that the listener reads
 * them, and collects the names with Take(). Arrows, menu and home act on release, while back and
 * press keys report both edges. Releases of the press keys are accepted at most once in 0.3
 * seconds, and the others are reported as skipped.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FocusTest.h"
#include "engine/core/Time.h"
#include "ui/focus/FocusInputListener.h"

using engine::Input;
using engine::KeyCode;
using ZOdirid::Focus::FocusInputListener;

namespace {

class FocusInputListenerTest : public focus_test::FocusTest {
protected:
    void SetUp() override {
        listener_ = engine::SceneObject::Create("Listener")->AddComponent<FocusInputListener>();
        Record(listener_->OnLeft, "left");
        Record(listener_->OnRight, "right");
        Record(listener_->OnUp, "up");
        Record(listener_->OnDown, "down");
        Record(listener_->OnPointerDown, "press down");
        Record(listener_->OnPointerUp, "press up");
        Record(listener_->OnPointerUpSkipped, "press up skipped");
        Record(listener_->OnBackDown, "back down");
        Record(listener_->OnBackUp, "back up");
        Record(listener_->OnMenu, "menu");
        Record(listener_->OnHome, "home");
    }

    // The handler keeps the name as a bare pointer, so the text has to outlive the listener, as
    // string literals do.
    void Record(FocusInputListener::Event& event, const char* name) {
        event.Add([this, name] { events_.push_back(name); });
    }
    // Leaves the log empty, so the next check sees new events alone.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    // Running a frame here keeps a press and its release in different frames.
    void Down(KeyCode key) {
        Input::InjectKeyDown(key);
        runner_.Frames(1);
    }
    void Up(KeyCode key) {
        Input::InjectKeyUp(key);
        runner_.Frames(1);
    }

    FocusInputListener* listener_ = nullptr;
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(FocusInputListenerTest, EventsStartWithAHandlerThatDoesNothing) {
    // A new listener is needed, since SetUp() has already added a recording handler to each event
    // of listener_.
    FocusInputListener& fresh = *engine::SceneObject::Create("Fresh")->AddComponent<FocusInputListener>();
    EXPECT_EQ(fresh.OnLeft.Count(), 1u);
    EXPECT_EQ(fresh.OnHome.Count(), 1u);
    // The instance is the listener made last, not the one from SetUp().
    EXPECT_EQ(FocusInputListener::Ins().Get(), &fresh);
}

TEST_F(FocusInputListenerTest, ArrowsActWhenReleasedAndDoNotRepeat) {
    const std::pair<KeyCode, const char*> arrows[] = {{KeyCode::LeftArrow, "left"},
                                                      {KeyCode::RightArrow, "right"},
                                                      {KeyCode::UpArrow, "up"},
                                                      {KeyCode::DownArrow, "down"},
                                                      {KeyCode::Home, "home"},
                                                      {KeyCode::Menu, "menu"},
                                                      {KeyCode::RightControl, "menu"}};
    for (const auto& [key, name] : arrows) {
        Down(key);
        // At 60 frames a second this is half a second, long enough for a repeat to show.
        runner_.Frames(30);
        EXPECT_EQ(Take(), Events{}) << name << " held";
        Up(key);
        EXPECT_EQ(Take(), Events{name});
    }
}

TEST_F(FocusInputListenerTest, BackKeysReportPressAndRelease) {
    for (KeyCode key : {KeyCode::Escape, KeyCode::Pause, KeyCode::JoystickButton1, KeyCode::JoystickButton11}) {
        Down(key);
        EXPECT_EQ(Take(), Events{"back down"}) << static_cast<int>(key);
        Up(key);
        EXPECT_EQ(Take(), Events{"back up"}) << static_cast<int>(key);
    }
}

TEST_F(FocusInputListenerTest, PressReleasesAreAcceptedAtLeastThreeTenthsOfASecondApart) {
    Down(KeyCode::Return);
    Up(KeyCode::Return);
    EXPECT_EQ(Take(), (Events{"press down", "press up skipped"})) << "too soon after the listener was made";

    runner_.Seconds(0.3);
    for (KeyCode key : {KeyCode::Return, KeyCode::JoystickButton0, KeyCode(10)}) {
        Down(key);
        Up(key);
        EXPECT_EQ(Take(), (Events{"press down", "press up"})) << static_cast<int>(key);
        // With the two frames of Down() and Up() the gap is about 0.23 seconds, still below the
        // limit.
        runner_.Seconds(0.2);
        Down(key);
        Up(key);
        EXPECT_EQ(Take(), (Events{"press down", "press up skipped"})) << "0.2 seconds after the last accepted one";
        // Lets the limit run out before the next key of the loop.
        runner_.Seconds(0.3);
    }
}

TEST_F(FocusInputListenerTest, TheRateLimitRunsInRealTime) {
    // Scaled time stands still from here on, so a limit counted in it would drop the release after
    // a wait of any length.
    engine::Time::SetTimeScale(0);
    runner_.Seconds(0.35);
    Down(KeyCode::Return);
    Up(KeyCode::Return);
    EXPECT_EQ(Take(), (Events{"press down", "press up"}));
}

TEST_F(FocusInputListenerTest, EventsOfOneFrameFollowAFixedOrder) {
    // Runs out the first limit, so the release below is not skipped.
    runner_.Seconds(0.3);
    // Home goes in first but is reported last, which shows that the listener's own order decides
    // and not the order of the input.
    for (KeyCode key : {KeyCode::Home, KeyCode::RightControl, KeyCode::Escape, KeyCode::Return, KeyCode::DownArrow,
                        KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow})
        Input::InjectKeyDown(key);
    runner_.Frames(1);
    // Of these keys, only the press and back keys report anything on the way down.
    EXPECT_EQ(Take(), (Events{"press down", "back down"}));
    for (KeyCode key : {KeyCode::Home, KeyCode::RightControl, KeyCode::Escape, KeyCode::Return, KeyCode::DownArrow,
                        KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow})
        Input::InjectKeyUp(key);
    runner_.Frames(1);
    // A move and a press released in the same frame arrive as the move, then the press.
    EXPECT_EQ(Take(), (Events{"right", "up", "left", "down", "press up", "back up", "menu", "home"}));
}

}  // namespace
