/*
 * Checks a perspective camera in two ways: by turning viewport points into world points and back,
 * and by drawing and hit-testing a world-space canvas at two distances. The fixture places the
 * camera, ties the canvas to it and lets a red square fill the canvas, so moving the canvas
 * changes the square's size on the screen. Picture and hit test are checked side by side, since
 * what is seen and what is hit must agree.
 */
#include "RenderTest.h"

#include "engine/gui/Camera.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
#include "engine/gui/PointerHitTarget.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using render_test::At;
using render_test::RenderTest;

// A perspective camera at (0, 0, -10) with a field of view of 90 degrees: at distance d the view is
// 2d high, so a square of 10 units at the origin covers half the height of the 160 × 120 screen.
class FieldOfViewCameraTest : public RenderTest {
protected:
    FieldOfViewCameraTest() {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        camera_ = cameraObject->AddComponent<engine::gui::Camera>();
        camera_->SetOrthographic(false);
        camera_->SetFieldOfView(90);
        auto* canvasObject = engine::SceneObject::Create("World");
        auto* canvasRect = canvasObject->AddComponent<engine::gui::LayoutRect>();
        auto* canvas = canvasObject->AddComponent<engine::gui::Canvas>();
        canvas->SetMode(engine::gui::CanvasMode::WorldSpace);
        canvas->SetWorldCamera(camera_);
        canvasRect->SetSizeDelta({10, 10});
        canvasObject->GetTransform().SetLocalPosition({0, 0, 0});
        canvasObject->GetTransform().SetLocalScale({1, 1, 1});
        canvasObject->AddComponent<engine::gui::PointerHitTarget>();
        auto* square = engine::SceneObject::Create("Square", canvasObject);
        auto* rect = square->AddComponent<engine::gui::LayoutRect>();
        rect->FillParent();
        square->AddComponent<engine::gui::Image>()->SetColor({1, 0, 0, 1});
        square_ = square;
    }

    // The list may be empty, so front() is reached only after that check. The square has to be the
    // first hit, not just one of them.
    bool HitsSquare(Vec2 point) const {
        auto hits = engine::gui::HitTester::HitAll(point);
        return !hits.empty() && hits.front().object.Get() == square_;
    }

    engine::gui::Camera* camera_ = nullptr;
    engine::SceneObject* square_ = nullptr;
};

TEST_F(FieldOfViewCameraTest, ViewportPointsGoToTheWorldAndBack) {
    // Here (1, 1) is the top right corner and 10 the distance from the camera. At 90 degrees half
    // the height there is 10 and half the width 10 * 160 / 120 = 13.33; world z is -10 + 10 = 0.
    Vec3 world = camera_->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(world.x, 10 * 160.0f / 120.0f, 1e-4f);
    EXPECT_NEAR(world.y, 10, 1e-4f);
    EXPECT_NEAR(world.z, 0, 1e-4f);
    // The z comes back as the distance from the camera, not the world z: 30 - (-10) = 40. That is
    // what lets the result be fed back in.
    Vec3 back = camera_->WorldToViewportPoint({2, -3, 30});
    Vec3 again = camera_->WorldToViewportPoint(camera_->ViewportToWorldPoint(back));
    EXPECT_NEAR(again.x, back.x, 1e-5f);
    EXPECT_NEAR(again.y, back.y, 1e-5f);
    EXPECT_NEAR(back.z, 40, 1e-4f);
}

TEST_F(FieldOfViewCameraTest, FartherThingsDrawAndHitSmaller) {
    // Near: 10 units are 60 pixels, so the square spans x 50 to 110.
    engine::render::FrameBuffer frame = Render();
    EXPECT_GT(At(frame, 100, 60).r, 200);
    EXPECT_TRUE(HitsSquare({100, 60}));
    EXPECT_FALSE(HitsSquare({115, 60}));
    // Twice as far: 30 pixels, x 65 to 95.
    square_->Parent()->GetTransform().SetLocalPosition({0, 0, 10});
    frame = Render();
    EXPECT_EQ(At(frame, 100, 60).r, 0);
    EXPECT_GT(At(frame, 90, 60).r, 200);
    EXPECT_FALSE(HitsSquare({100, 60}));
    EXPECT_TRUE(HitsSquare({90, 60}));
}

}  // namespace
