/*
 * Checks a mask that covers a camera's view with a mesh and leaves a rectangular hole in it. The
 * tests begin with the function that finds the view's corners, go on to the mesh built from them,
 * and end with holes given in screen pixels, at a world position or by a driving component. The
 * numbers rest on the fixture's view: it is 10 units high on 1080 pixels, so one unit is 108
 * pixels. The mesh is built during a stepped frame, which has to come before a hole is set.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "UiTest.h"

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Camera.h"
#include "engine/gui/Material.h"
#include "engine/gui/Mesh.h"
#include "engine/gui/MeshFilter.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/Screen.h"
#include "support/LogCapture.h"
#include "ui/mask/QuadMask.h"
#include "ui/mask/QuadMaskTest.h"

using engine::SceneObject;
using engine::Vec3;
using engine::gui::Camera;
using engine::gui::Rect;
using ZOdirid::QuadMask;

namespace {

// An orthographic camera of size 5 at (1, 2, -10) on a 1920 x 1080 screen, and a mask object
// under it.
class QuadMaskSuite : public testing::Test {
protected:
    QuadMaskSuite() {
        engine::gui::Screen::SetSize(1920, 1080);
        SceneObject* cameraObject = SceneObject::Create("Camera");
        cameraObject->GetTransform().SetLocalPosition({1, 2, -10});
        camera_ = cameraObject->AddComponent<Camera>();
        maskObject_ = SceneObject::Create("Mask", cameraObject);
    }

    // The camera and the material must be assigned before the frame runs, because the mask builds
    // its mesh in that frame and gives up without a camera. Each call adds another mask to the
    // same object, so a test calls this once.
    QuadMask& Mask() {
        auto* mask = maskObject_->AddComponent<QuadMask>();
        mask->Camera = camera_;
        mask->Material = material_;
        runner_.Frames(1);
        return *mask;
    }

    static void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }

    // Members are built in the order they are declared, so the engine exists before the runner
    // that refers to it and before the constructor body creates objects.
    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
    Camera* camera_ = nullptr;
    SceneObject* maskObject_ = nullptr;
    std::shared_ptr<engine::gui::Material> material_ = std::make_shared<engine::gui::Material>(nullptr);
};

// Half the height times the aspect of the screen: 5 * 1920 / 1080.
constexpr float kHalfWidth = 8.888889f;

TEST_F(QuadMaskSuite, TheCornersOfAnOrthographicViewSurroundTheCamera) {
    const std::array<Vec3, 4>& corners = QuadMask::GetWorldCorners(*camera_, 0.3f, nullptr);
    ExpectNear(corners[0], {1 - kHalfWidth, 2 - 5, -9.7f}, "bottom-left");
    ExpectNear(corners[1], {1 - kHalfWidth, 2 + 5, -9.7f}, "top-left");
    ExpectNear(corners[2], {1 + kHalfWidth, 2 + 5, -9.7f}, "top-right");
    ExpectNear(corners[3], {1 + kHalfWidth, 2 - 5, -9.7f}, "bottom-right");

    // The function returns a reference to a buffer that the next call overwrites. The first
    // corners are therefore checked before this call, and a caller that needs them for longer must
    // copy them.
    const std::array<Vec3, 4>& again = QuadMask::GetWorldCorners(*camera_, 1, &camera_->Owner());
    EXPECT_EQ(&again, &corners) << "one shared buffer";
    ExpectNear(corners[2], {kHalfWidth, 5, 1}, "relative to the camera, holding the second call's corners");

    // A quarter turn takes the offset (-8.89, -5) of the bottom-left corner to (5, -8.89), still
    // measured from the camera at (1, 2).
    camera_->Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectNear(QuadMask::GetWorldCorners(*camera_, 0, nullptr)[0], {1 + 5, 2 - kHalfWidth, -10}, "turned a quarter");

    // Half the viewport's width halves the aspect, so the view reaches 4.44 units to the side
    // while its height stays.
    camera_->SetViewport({0, 0, 0.5f, 1});
    camera_->Owner().GetTransform().SetLocalEulerAngles({});
    ExpectNear(QuadMask::GetWorldCorners(*camera_, 0, nullptr)[2], {1 + kHalfWidth / 2, 7, -10}, "half the viewport");
}

// At a field of view of 90 degrees half the height equals the depth. Depth 2 gives 2 up and 2 *
// 1.778 = 3.556 to the side, and depth 4 doubles both.
TEST_F(QuadMaskSuite, TheCornersOfAPerspectiveViewWidenWithDepth) {
    camera_->SetOrthographic(false);
    camera_->SetFieldOfView(90);  // the view is as high as it is far away, times two
    const float aspect = 1920.0f / 1080.0f;
    const std::array<Vec3, 4>& corners = QuadMask::GetWorldCorners(*camera_, 2, nullptr);
    ExpectNear(corners[0], {1 - 2 * aspect, 2 - 2, -8}, "bottom-left at depth 2");
    ExpectNear(corners[2], {1 + 2 * aspect, 2 + 2, -8}, "top-right at depth 2");
    ExpectNear(QuadMask::GetWorldCorners(*camera_, 4, &camera_->Owner())[1], {-4 * aspect, 4, 4}, "twice as far");
}

// Vertices 0 to 3 are the corners of the view and 4 to 7 those of the hole, in the same order.
// While both sets coincide, the eight triangles between them have no area.
TEST_F(QuadMaskSuite, TheMaskCoversNothingUntilTheFirstHole) {
    QuadMask& mask = Mask();
    EXPECT_EQ(maskObject_->GetTransform().LocalPosition(), (Vec3{0, 0, 0.3f})) << "on the near plane";
    ExpectNear(mask.verts[0], {-kHalfWidth, -5, 0}, "the view around the object");
    ExpectNear(mask.verts[2], {kHalfWidth, 5, 0}, "the view around the object");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mask.verts[i + 4], mask.verts[i]);
    EXPECT_NEAR(mask.cornerScreen.x, 2 * kHalfWidth, 1e-4f);
    EXPECT_NEAR(mask.cornerScreen.y, 10, 1e-4f);
    EXPECT_NEAR(mask.screenRate, 108, 1e-3f);

    auto* filter = maskObject_->GetComponent<engine::gui::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetMesh(), mask.mesh);
    EXPECT_EQ(mask.mesh->Vertices().size(), 8u);
    EXPECT_EQ(mask.mesh->Triangles().size(), 24u);
    EXPECT_EQ(maskObject_->GetComponent<engine::gui::MeshRenderer>()->SharedMaterial(), material_);
}

// Pixels are counted from the screen's corner and the hole from the view's centre: (906 - 960) /
// 108 = -0.5, and a width of 108 pixels is 1 unit. Vertex 6 is the hole's copy of corner 2, the
// top right.
TEST_F(QuadMaskSuite, AHoleOfScreenPixelsBecomesWorldUnitsAroundTheViewCentre) {
    QuadMask& mask = Mask();
    mask.Set({960 - 54, 540 - 54, 108, 108});
    EXPECT_NEAR(mask.rect.x, -0.5f, 1e-4f);
    EXPECT_NEAR(mask.rect.y, -0.5f, 1e-4f);
    EXPECT_NEAR(mask.rect.width, 1, 1e-4f);
    ExpectNear(mask.mesh->Vertices()[6], {0.5f, 0.5f, 0}, "hole top-right in the mesh");

    // World x 3 lies 2 units right of the camera at 1. A width of 216 pixels is 2 units, so the
    // left edge is at 2 - 1 = 1.
    mask.SetByWorld({1 + 2, 2, 0}, {216, 108});
    EXPECT_NEAR(mask.rect.x, 2 - 1, 1e-4f) << "centred two units right of the view's centre";
    EXPECT_NEAR(mask.rect.width, 2, 1e-4f);
    EXPECT_NEAR(mask.rect.height, 1, 1e-4f);
}

TEST_F(QuadMaskSuite, WithoutACameraNothingIsBuilt) {
    testing_support::LogCapture log;
    auto* mask = SceneObject::Create("Lonely")->AddComponent<QuadMask>();
    runner_.Frames(1);
    EXPECT_EQ(log.Count("camera not found"), 1);
    EXPECT_EQ(mask->mesh, nullptr);
    // Setting a hole on a mask that was never built must leave the rectangle at its default and
    // not fail.
    mask->Set({0, 0, 10, 10});
    EXPECT_EQ(mask->rect, (Rect{}));
}

// The pointer stands at the screen's centre and the world position is the camera's own x and y, so
// both holes are centred. Their sizes tell the two modes apart: 50 pixels for the pointer, 100 for
// the world position. A frame is stepped after each change so the driver can pass it on.
TEST_F(QuadMaskSuite, TheTestComponentFollowsThePointerOrAWorldPosition) {
    auto* driver = maskObject_->AddComponent<Game::QuadMaskTest>();
    QuadMask& mask = Mask();
    engine::Input::InjectPointerMove({960, 540});
    runner_.Frames(1);
    EXPECT_NEAR(mask.rect.width, 50.0f / 108, 1e-4f);
    EXPECT_NEAR(mask.rect.x, -25.0f / 108, 1e-4f);

    driver->followMouse = false;
    driver->worldPos = {1, 2, 0};
    runner_.Frames(1);
    EXPECT_NEAR(mask.rect.width, 100.0f / 108, 1e-4f);
    EXPECT_NEAR(mask.rect.y, -50.0f / 108, 1e-4f);
}

}  // namespace
