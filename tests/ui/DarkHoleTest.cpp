/*
 * Checks the overlay that dims a camera's view except for a rectangular hole. With 600 pixels for
 * 6 world units, 100 pixels make one unit, and hole sizes given in pixels are divided by that rate
 * before they reach the mesh. Its 12 vertices are 4 for the view and 8 for the hole. The fixture
 * joins camera, mesh and overlay, and the tests read the results from the hole's fields and the
 * shared mesh.
 */
#include "ui/DarkHole.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Input.h"
#include "engine/gui/MeshFilter.h"
#include "support/LogCapture.h"
#include "ui/DarkHoleTest.h"

using engine::SceneObject;
using engine::Vec3;
using engine::gui::Camera;
using engine::gui::Mesh;

namespace {

// A full-screen camera of 1000 x 600 pixels whose view is 10 x 6 world units.
class DarkHoleFixture : public ui_test::UiTest {
protected:
    DarkHoleFixture() {
        engine::gui::Screen::SetSize(1000, 600);
        cameraObject_ = SceneObject::Create("TutorialCamera");
        camera_ = cameraObject_->AddComponent<Camera>();
        // Half the height of the view: 2 * 3 = 6 units, and 6 * 1000 / 600 = 10 units across.
        camera_->SetOrthographicSize(3);
        // As a child of the camera, the overlay has its local position and scale relative to it.
        SceneObject* overlay = SceneObject::Create("DarkHole", cameraObject_);
        mesh_ = std::make_shared<Mesh>();
        mesh_->SetVertices(std::vector<Vec3>(12));
        overlay->AddComponent<engine::gui::MeshFilter>()->SetMesh(mesh_);
        hole_ = overlay->AddComponent<Game::DarkHole>();
        // Has to be set before the first frame, which reports a null camera.
        hole_->cam = camera_;
    }

    static void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
        EXPECT_EQ(actual.z, expected.z) << what;
    }

    SceneObject* cameraObject_;
    Camera* camera_;
    std::shared_ptr<Mesh> mesh_;
    Game::DarkHole* hole_;
};

TEST_F(DarkHoleFixture, HoleInViewCutsTheScreenRectangleOutOfTheDimmedView) {
    runner_.Frames(1);
    // The position is in world units but the size in pixels: 250 / 100 = 2.5 units, from -1.25 to
    // 1.25.
    hole_->SetByWorld({0, 0, 0}, {250, 250});

    EXPECT_FLOAT_EQ(hole_->screenRate, 100);
    EXPECT_EQ(hole_->cornerScreen, (engine::Vec2{10, 6}));
    EXPECT_NEAR(hole_->rect.x, -1.25f, 1e-5);
    EXPECT_NEAR(hole_->rect.y, -1.25f, 1e-5);
    EXPECT_FLOAT_EQ(hole_->rect.width, 2.5f);
    EXPECT_FLOAT_EQ(hole_->rect.height, 2.5f);
    const std::vector<Vec3> expected = {
        {5, 3, 0},       {-5, 3, 0},       {5, -3, 0},        {-5, -3, 0},         // view: TR, TL, BR, BL
        {1.25f, 1.25f, 0}, {-1.25f, 1.25f, 0}, {-1.25f, -1.25f, 0}, {1.25f, -1.25f, 0},  // hole: TR, TL, BL, BR
        {1.25f, 1.25f, 0}, {-1.25f, 1.25f, 0}, {-1.25f, -1.25f, 0}, {1.25f, -1.25f, 0},
    };
    ASSERT_EQ(mesh_->Vertices().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) ExpectNear(mesh_->Vertices()[i], expected[i], "vertex");
    // 0.5 is the alpha used when a test sets none.
    EXPECT_EQ(mesh_->Colors(), std::vector<engine::gui::Color>(12, {1, 1, 1, 0.5f}));
    EXPECT_EQ(hole_->GetTransform().LocalPosition(), (Vec3{0, 0, 1.3f})) << "one unit beyond the near plane";
}

TEST_F(DarkHoleFixture, ClearingHoleFarBelowLeavesTheWholeViewDimmed) {
    runner_.Frames(1);
    hole_->SetByWorld({0, -1000, 0}, {1, 1});
    // The view ends at y = -3, so a hole wholly below it uncovers nothing.
    for (std::size_t i = 4; i < 12; ++i) EXPECT_LT(mesh_->Vertices()[i].y, -3) << "hole vertex " << i;
    // One pixel is 0.01 units, so the lower edge is half of that below -1000.
    EXPECT_NEAR(hole_->rect.y, -1000.005f, 1e-2);
    EXPECT_FLOAT_EQ(hole_->rect.width, 0.01f);
}

TEST_F(DarkHoleFixture, OverlayCountersItsParentsScaleAndUsesItsAlpha) {
    cameraObject_->GetTransform().SetLocalScale({2, 2, 1});
    hole_->Alpha = 0.8f;
    hole_->Set({0, 0, 100, 100});
    // 2 * 0.5 = 1, so the overlay keeps its size in the world.
    EXPECT_EQ(hole_->GetTransform().LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(mesh_->Colors(), std::vector<engine::gui::Color>(12, {1, 1, 1, 0.8f}));
}

TEST_F(DarkHoleFixture, WithoutACameraOnlyTheErrorIsLogged) {
    hole_->cam = nullptr;
    testing_support::LogCapture log;
    runner_.Frames(1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count("camera is null ,darkhole will be disable!"), 1);
    hole_->SetByWorld({0, 0, 0}, {250, 250});
    // The zero vertices from the fixture are still there, as SetByWorld() writes neither positions
    // nor colours without a camera.
    EXPECT_EQ(mesh_->Vertices(), std::vector<Vec3>(12));
    EXPECT_TRUE(mesh_->Colors().empty());
}

TEST_F(DarkHoleFixture, InstanceReadsNullOnceTheOverlayIsGone) {
    EXPECT_EQ(Game::DarkHole::ins().Get(), hole_);
    SceneObject::Create("pointer")->AddComponent<Game::DarkHoleTest>();
    // The middle of the screen is world (0, 0), so a hole of 50 pixels, or 0.5 units, starts at
    // -0.25.
    engine::Input::InjectPointerMove({500, 300});
    runner_.Frames(1);
    EXPECT_NEAR(hole_->rect.x, -0.25f, 1e-5) << "a 50-pixel square on the pointer";
    EXPECT_FLOAT_EQ(hole_->rect.width, 0.5f);

    hole_->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_EQ(Game::DarkHole::ins(), nullptr);
    // Started after the overlay is gone, so it holds just the entries of the frame that follows.
    testing_support::LogCapture log;
    runner_.Frames(1);
    EXPECT_TRUE(log.Entries().empty()) << "the pointer follower finds no overlay and does nothing";
}

}  // namespace
