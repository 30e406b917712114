/*
 * Checks how injected keys, axis values and pointer events become the state that callers read.
 * Each test injects input, runs a frame, and then queries. Pressed and released are true for one
 * frame only, while held lasts from the down to the up.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Input.h"

using engine::Input;
using engine::KeyCode;

using InputState = engine_test::EngineTest;

TEST_F(InputState, KeysArePressedHeldAndReleasedFrameByFrame) {
    Input::InjectKeyDown(KeyCode::LeftShift);
    Input::InjectKeyDown(KeyCode('a'));
    // Down and up in one frame count as both pressed and released, so a quick tap isn't lost, but
    // the key doesn't end up held.
    Input::InjectKeyUp(KeyCode('a'));
    runner_.Frames(1);
    EXPECT_TRUE(Input::KeyPressed(KeyCode::LeftShift));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::LeftShift));
    EXPECT_TRUE(Input::KeyPressed(KeyCode::A));
    EXPECT_TRUE(Input::KeyReleased(KeyCode::A));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::A));

    runner_.Frames(1);
    EXPECT_FALSE(Input::KeyPressed(KeyCode::LeftShift));
    EXPECT_TRUE(Input::KeyHeld(KeyCode(304)));
    EXPECT_FALSE(Input::KeyReleased(KeyCode::A));

    Input::InjectKeyUp(KeyCode::LeftShift);
    runner_.Frames(1);
    EXPECT_TRUE(Input::KeyReleased(KeyCode::LeftShift));
    EXPECT_FALSE(Input::KeyHeld(KeyCode::LeftShift));
    EXPECT_THROW(Input::InjectKeyDown(KeyCode(512)), std::invalid_argument);
}

TEST_F(InputState, AxesCombineInjectedValuesKeysAndPointerMotion) {
    Input::InjectKeyDown(KeyCode::RightArrow);
    Input::InjectAxis("Vertical", -0.5f);
    Input::InjectPointerMove({10, 10});
    runner_.Frames(1);
    // The pointer moves by (20, -5) from the previous frame's position, and the axes report a
    // tenth of that: 2 and -0.5.
    Input::InjectPointerMove({30, 5});
    runner_.Frames(1);
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::Axis("Vertical"), -0.5f);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 2);
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -0.5f);
    EXPECT_THROW(Input::Axis("Jump"), std::invalid_argument);
}

TEST_F(InputState, PointerDownAndUpAreSeenInTheirFrame) {
    Input::InjectPointerDown({100, 200});
    runner_.Frames(1);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (engine::Vec2{100, 200}));
    Input::InjectPointerUp({110, 200});
    runner_.Frames(1);
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    // The list holds the current frame's events only; the earlier down is gone.
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, engine::PointerEvent::Kind::Up);
}
