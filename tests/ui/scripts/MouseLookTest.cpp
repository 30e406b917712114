/*
 * Checks how MouseLook turns injected mouse motion into yaw and pitch, and that it stops a physics
 * body from rotating. The table test covers one frame in each mode on a new object, and the next
 * test follows the pitch over several frames. rotationY holds the pitch with the opposite sign to
 * the object's x angle.
 */
#include <gtest/gtest.h>

#include "ui/scripts/ScriptTest.h"
#include "engine/core/Input.h"
#include "engine/gui/PhysicsBody.h"
#include "ui/scripts/MouseLook.h"

namespace {

using Axes = MouseLook::RotationAxes;

class MouseLookTest : public ui_test::ScriptTest {};

TEST_F(MouseLookTest, EachModeTurnsByTheMouseWithThePitchKeptInItsLimits) {
    struct Case {
        const char* what;
        Axes axes;
        float mouseX;
        float mouseY;
        engine::Vec3 angles;  // after one frame, starting at yaw 30
        float pitch;
    };
    // The default sensitivity is 5 degrees a unit: mouse X 2 turns yaw 30 to 40, and mouse Y -3
    // gives pitch -15, an x angle of 15. Yaw 30 - 40 = -10 reads back as 350.
    const Case cases[] = {
        {"both axes", Axes::MouseXAndY, 2, -3, {15, 40, 0}, -15},
        {"both axes, pitch at the upper limit", Axes::MouseXAndY, 0, 100, {-60, 30, 0}, 60},
        {"both axes, pitch at the lower limit", Axes::MouseXAndY, 0, -100, {60, 30, 0}, -60},
        {"yaw only ignores the vertical motion", Axes::MouseX, 2, 100, {0, 40, 0}, 0},
        {"yaw only turns back past zero", Axes::MouseX, -8, 0, {0, 350, 0}, 0},
        {"pitch only keeps the yaw", Axes::MouseY, 2, 100, {-60, 30, 0}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* object = engine::SceneObject::Create(c.what);
        object->GetTransform().SetLocalEulerAngles({0, 30, 0});
        auto* look = object->AddComponent<MouseLook>();
        look->axes = c.axes;
        engine::Input::InjectAxis("Mouse X", c.mouseX);
        engine::Input::InjectAxis("Mouse Y", c.mouseY);
        runner_.Frames(1);
        ui_test::ExpectNear(object->GetTransform().LocalEulerAngles(), c.angles);
        EXPECT_FLOAT_EQ(look->rotationY, c.pitch);
        object->Destroy();
    }
}

TEST_F(MouseLookTest, PitchAccumulatesOverFramesUntilTheLimit) {
    auto* look = object_->AddComponent<MouseLook>();
    look->axes = Axes::MouseY;
    engine::Input::InjectAxis("Mouse Y", 5);  // 25 degrees a frame
    runner_.Frames(2);
    EXPECT_FLOAT_EQ(look->rotationY, 50);
    // A third 25 would make 75, which is held at 60. Had 75 been stored, the next -10 would leave
    // 65 and the pitch would still read 60, not 50.
    runner_.Frames(1);
    EXPECT_FLOAT_EQ(look->rotationY, 60);
    engine::Input::InjectAxis("Mouse Y", -2);
    runner_.Frames(1);
    EXPECT_FLOAT_EQ(look->rotationY, 50) << "the limit holds the pitch, it does not store the excess";
}

TEST_F(MouseLookTest, FreezesTheRotationOfItsPhysicsBodyBeforeTheFirstFrame) {
    auto* body = object_->AddComponent<engine::gui::PhysicsBody>();
    object_->AddComponent<MouseLook>();
    // Adding the component does not freeze the body yet; that happens once a frame runs.
    EXPECT_FALSE(body->FreezeRotation());
    runner_.Frames(1);
    EXPECT_TRUE(body->FreezeRotation());
}

}  // namespace
