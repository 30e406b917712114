/*
 * Checks how far CameraFly carries its object for injected axis and key input, at normal, boosted
 * and zero time scale.
 */
#include <gtest/gtest.h>

#include "ui/scripts/ScriptTest.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"
#include "ui/scripts/CameraFly.h"

namespace {

using engine::Input;

class CameraFlyTest : public ui_test::ScriptTest {};

TEST_F(CameraFlyTest, FliesWithTheMovementAxesTwiceAsFastWithLeftShift) {
    object_->AddComponent<CameraFly>();
    Input::InjectAxis("Horizontal", 1);
    Input::InjectAxis("Vertical", 0.5f);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {10, 0, 5});

    // The axes keep their injected values, so this second adds (20, 0, 10) to the (10, 0, 5)
    // already flown.
    Input::InjectKeyDown(engine::KeyCode::LeftShift);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {30, 0, 15});

    Input::InjectKeyUp(engine::KeyCode::LeftShift);
    engine::Time::SetTimeScale(0);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {30, 0, 15});  // it flies in scaled time
}

TEST_F(CameraFlyTest, FliesAlongItsOwnAxesAndNeverRises) {
    object_->AddComponent<CameraFly>();
    transform_.SetLocalEulerAngles({0, 90, 0});  // forward is world +x, right is world -z
    // With this yaw, Horizontal moves along -z and Vertical along +x, 10 units each in the second,
    // and y stays 0.
    Input::InjectAxis("Horizontal", 1);
    Input::InjectAxis("Vertical", 1);
    runner_.Seconds(1);
    ui_test::ExpectNear(transform_.Position(), {10, 0, -10});
}

}  // namespace
