/*
 * Checks how a Canvas derives its size and scale from the screen, from a camera or from the canvas
 * it is nested in. Screen::SetSize drives the overlay tests, and its effect on the canvas
 * rectangle can be read at once, without a frame. A camera canvas catches up with a moved camera
 * when the next frame runs. The expected sizes rest on a reference resolution of 750 x 1334, and a
 * canvas's size is the screen's divided by its scale factor.
 */
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/gui/Camera.h"
#include "engine/gui/RectSizeListener.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::gui::Camera;
using engine::gui::Canvas;
using engine::gui::CanvasMode;
using engine::gui::CanvasScaling;
using engine::gui::LayoutRect;
using engine::gui::Screen;

namespace {

using CanvasTest = gui_test::GuiTest;

TEST_F(CanvasTest, ExpandKeepsTheReferenceResolutionInBothDirections) {
    struct Case {
        int width, height;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {750, 1334, {750, 1334}},       // the reference itself
        {1080, 2400, {750, 1666.667f}}, // taller: the width is the reference's
        {1125, 2436, {750, 1624}},
        {1242, 2688, {750, 1623.188f}},
        {1080, 1920, {750.375f, 1334}},  // a hair wider than the reference: the height is
        {1536, 2048, {1000.5f, 1334}},
        {1920, 1080, {2371.556f, 1334}},  // landscape
    };
    Canvas& canvas = MakeCanvas("canvas");
    auto* rect = canvas.GetComponent<LayoutRect>();
    // The scale is the smaller of width / 750 and height / 1334. For 1080 x 2400 these are 1.44
    // and 1.799, so the canvas is 750 wide and 2400 / 1.44 = 1666.667 high. For 1080 x 1920 the
    // height's 1.43928 is just smaller than 1.44, which makes the canvas 750.375 wide.
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_NEAR(rect->Size().x, c.canvasSize.x, 2e-3f) << what;
        EXPECT_NEAR(rect->Size().y, c.canvasSize.y, 2e-3f) << what;
        // Corner 0 is the bottom left and corner 2 the top right. They are world points, which for
        // an overlay canvas equal screen pixels whatever the scale.
        std::array<Vec3, 4> corners = rect->WorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 1e-2f) << what << ": an overlay canvas covers the screen's pixels";
        EXPECT_NEAR(corners[0].y, 0, 1e-2f) << what;
        EXPECT_NEAR(corners[2].x, c.width, 1e-2f) << what;
        EXPECT_NEAR(corners[2].y, c.height, 1e-2f) << what;
    }
}

TEST_F(CanvasTest, OtherScalingModes) {
    // The two ratios are 2 for the width and 1 for the height, so each mode gives a different,
    // easily told result.
    Screen::SetSize(1500, 1334);  // twice the reference width, the reference height
    struct Case {
        const char* what;
        CanvasScaling scaling;
        float scaleFactor;
    };
    auto with = [](CanvasScaling::Match match, float weight) {
        CanvasScaling s;
        s.match = match;
        // 0 follows the width and 1 the height. Between them the logarithms are blended: halfway
        // between 2 and 1 is the square root of 2, not 1.5.
        s.matchWidthOrHeight = weight;
        return s;
    };
    // The constant mode ignores the reference resolution: 1500 pixels at 1.5 make a canvas 1000
    // wide.
    CanvasScaling constant;
    constant.mode = CanvasScaling::Mode::ConstantPixelSize;
    constant.scaleFactor = 1.5f;
    const Case cases[] = {
        {"follow the width", with(CanvasScaling::Match::WidthOrHeight, 0), 2},
        {"follow the height", with(CanvasScaling::Match::WidthOrHeight, 1), 1},
        {"halfway, in log space", with(CanvasScaling::Match::WidthOrHeight, 0.5f), 1.41421f},
        {"shrink", with(CanvasScaling::Match::Shrink, 0), 2},
        {"expand", with(CanvasScaling::Match::Expand, 0), 1},
        {"constant pixel size", constant, 1.5f},
    };
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& child = MakeRect("child", &canvas.Owner());
    for (const Case& c : cases) {
        canvas.SetScaling(c.scaling);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scaleFactor, 1e-4f) << c.what;
        EXPECT_NEAR(canvas.GetComponent<LayoutRect>()->Size().x, 1500 / c.scaleFactor, 1e-2f) << c.what;
        // The scale reaches children through the canvas's transform, so their own local scale
        // stays untouched.
        EXPECT_NEAR(child.Owner().GetTransform().LossyScale().x, c.scaleFactor, 1e-4f) << c.what;
    }
}

TEST_F(CanvasTest, AScreenChangeResizesWhatIsStretchedOverTheCanvas) {
    struct Counter : engine::Behaviour, engine::gui::RectSizeListener {
        void OnRectSizeChanged() override { ++count; }
        int count = 0;
    };
    Canvas& canvas = MakeCanvas("canvas");
    LayoutRect& area = MakeRect("area", &canvas.Owner());
    area.FillParent();
    // Added after FillParent, so the resize that stretching itself causes is not counted and the
    // first screen change is number one.
    auto* counter = area.Owner().AddComponent<Counter>();
    Screen::SetSize(1080, 2400);
    EXPECT_NEAR(area.Size().y, 1666.667f, 1e-2f);
    EXPECT_EQ(counter->count, 1);
    // Frames are run as well, to catch a notification that is only sent later.
    Screen::SetSize(1080, 2400);
    runner_.Frames(2);
    EXPECT_EQ(counter->count, 1) << "the same screen again changes nothing";
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCamerasViewAndFollowsIt) {
    SceneObject* cameraObject = SceneObject::Create("camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(6.67f);
    Canvas& canvas = MakeCanvas("canvas");
    canvas.SetMode(CanvasMode::CameraSpace);
    // The camera stands at z = -10, so a plane 10 in front of it lies at z = 0, which the corner
    // check below expects.
    canvas.SetPlaneDistance(10);
    canvas.SetWorldCamera(camera);
    auto* rect = canvas.GetComponent<LayoutRect>();

    std::array<Vec3, 4> corners = rect->WorldCorners();
    // x and y run from 0 to 1 across the view, and the third number is the distance from the
    // camera. It has to equal the plane distance, or the points would lie on another plane than
    // the canvas.
    Vec3 viewBottomLeft = camera->ViewportToWorldPoint({0, 0, 10});
    Vec3 viewTopRight = camera->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(corners[0].x, viewBottomLeft.x, 1e-4f);
    EXPECT_NEAR(corners[0].y, viewBottomLeft.y, 1e-4f);
    EXPECT_NEAR(corners[2].x, viewTopRight.x, 1e-4f);
    EXPECT_NEAR(corners[2].y, viewTopRight.y, 1e-4f);
    EXPECT_NEAR(corners[0].z, 0, 1e-4f);
    EXPECT_EQ(canvas.EventCamera(), camera);

    cameraObject->GetTransform().SetLocalPosition({5, 0, -10});
    runner_.Frames(1);
    EXPECT_NEAR(canvas.Owner().GetTransform().Position().x, 5, 1e-4f) << "follows its camera every frame";
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootsScaleAndSortWithItUnlessTheyOverride) {
    // Twice the reference in both directions, so the root's scale is exactly 2 however width and
    // height are matched.
    Screen::SetSize(1500, 2668);
    Canvas& root = MakeCanvas("root", 7);
    LayoutRect& holder = MakeRect("holder", &root.Owner());
    auto* nested = holder.Owner().AddComponent<Canvas>();
    // Stays without effect until SetOverrideSorting(true). Until then the nested canvas sorts with
    // the root's 7.
    nested->SetSortingOrder(99);
    EXPECT_FALSE(nested->IsRoot());
    EXPECT_EQ(&nested->RootCanvas(), &root);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2);
    EXPECT_EQ(&nested->SortingCanvas(), &root) << "without its own sorting it draws with the root";
    nested->SetOverrideSorting(true);
    EXPECT_EQ(&nested->SortingCanvas(), nested);
    // A root canvas would be resized to fit the screen; this one keeps the size its rectangle had
    // before the Canvas was added.
    EXPECT_EQ(holder.Size(), (Vec2{100, 100})) << "a nested canvas keeps its own rectangle";
}

}  // namespace
