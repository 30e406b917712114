/*
 * Checks that immediate gui buttons are painted over a frame only when the debugOverlay setting is
 * on, and that they take presses whether painted or not. The test runs twice, with the setting off
 * and on; the panel's gui callback counts presses while the runner's frames go by, and painting is
 * asked for by hand on a black frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/Screen.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/FrameBuffer.h"
#include "support/FakeClockOptions.h"

namespace {

constexpr engine::gui::Rect kButton{10, 10, 80, 30};  // GUI coordinates, from the top-left

// A fresh engine on a 120 × 100 screen with one component drawing a test button.
class DebugOverlayTest : public testing::TestWithParam<bool> {
protected:
    static engine::EngineOptions Options(bool overlay) {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        if (overlay) options.settings.Set("debugOverlay", "true");
        return options;
    }

    DebugOverlayTest() {
        engine::gui::Screen::SetSize(120, 100);
        auto* panel = engine::SceneObject::Create("Panel")->AddComponent<engine::gui::Canvas>();
        engine::gui::ImmediateGui::Add(*panel, [this] {
            if (engine::gui::ImmediateGui::Button(kButton, "Toggle")) ++presses_;
        });
    }

    engine::Engine engine_{Options(GetParam())};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
    int presses_ = 0;
};

TEST_P(DebugOverlayTest, ButtonsShowOnlyWhenTheSettingIsOnAndWorkEitherWay) {
    runner_.Frames(1);
    engine::render::FrameBuffer frame(120, 100);
    engine::render::DebugOverlay::Paint(frame);
    // The button covers x 10 to 90 and rows 10 to 40 from the top, so (40, 25) is on it and (100,
    // 80) is clear of it.
    const bool shown = frame.Pixel(40, 25) != engine::gui::Color32{0, 0, 0, 255};
    EXPECT_EQ(shown, GetParam());
    EXPECT_EQ(frame.Pixel(100, 80), (engine::gui::Color32{0, 0, 0, 255})) << "outside the button";

    const engine::Vec2 press{40, 100 - 25.0f};  // screen points count from the bottom
    // The same spot is 75 up from the bottom. Both events go in before the frame, so one frame
    // must make a whole press of them.
    engine::Input::InjectPointerDown(press);
    engine::Input::InjectPointerUp(press);
    runner_.Frames(1);
    EXPECT_EQ(presses_, 1);
}

INSTANTIATE_TEST_SUITE_P(OverlayOnAndOff, DebugOverlayTest, testing::Bool());

}  // namespace
