/*
 * Checks how rectangles are placed and sized from anchors, pivot, anchored position and size
 * delta, and how changes reach their children. The anchors mark a span of the parent; the size
 * delta is added to that span, and the anchored position moves the pivot away from a reference
 * point inside it. Tests set these inputs and compare local rectangles, transform positions and
 * world corners with hand-computed numbers. The later ones cover size reports, moving to another
 * parent and mapping screen points. Parents without a pivot of their own are centred, so a 200 x
 * 100 one runs from -100 to 100 and from -50 to 50.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/gui/Camera.h"
#include "engine/gui/RectSizeListener.h"
#include "engine/gui/Reparent.h"

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::gui::Axis;
using engine::gui::LayoutRect;
using engine::gui::Rect;
using engine::gui::RectEdge;
using engine::gui::Reparent;

namespace {

using LayoutRectTest = gui_test::GuiTest;

// Compares with a tolerance, since positions pass through several float multiplications. The text
// names the failing check, as the reported line is in this helper.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Checks the origin and the size separately, so a failure shows whether the pivot or the size went
// wrong.
void ExpectRect(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// One row of inputs with the placement they must give. The local rectangle starts at minus pivot
// times size, and the local position is where the pivot lands.
struct PlacementCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect localRect;      // relative to the pivot
    Vec2 localPosition;  // in the parent's space, whose rectangle is (-100, -50, 200, 100)
};

TEST_F(LayoutRectTest, AnchorsAndPivotsPlaceTheRectangleInItsParent) {
    // For the top-right row the anchor is at (100, 50), and (-10, -5) moves the pivot to (90, 45).
    // In the last row the anchors span 0.25 to 0.75 of 200, which is 100, so a delta of 10 gives a
    // width of 110; the reference point is the span's middle, 0, and the offset of 5 puts the
    // pivot at 5.
    const PlacementCase cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20},
         {-20, -10, 40, 20}, {0, 0}},
        {"bottom-left anchor, bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20},
         {0, 0, 40, 20}, {-90, -45}},
        {"top-right anchor, top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20},
         {-40, -20, 40, 20}, {90, 45}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
         {-100, -50, 200, 100}, {0, 0}},
        {"stretched with a margin of 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
         {-90, -40, 180, 80}, {0, 0}},
        {"stretched, pivot at the left: reference point on the left edge", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0},
         {0, 0}, {0, -50, 200, 100}, {-100, 0}},
        {"horizontal band along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30},
         {-100, -30, 200, 30}, {0, 50}},
        {"stretched horizontally, pivot off centre", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {5, 0},
         {10, 40}, {-55, -20, 110, 40}, {5, 0}},
    };
    SceneObject* parent = &MakeRect("parent", nullptr, {200, 100}).Owner();
    for (const PlacementCase& c : cases) {
        LayoutRect& rect = MakeRect(c.what, parent);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect.LocalRect(), c.localRect, c.what);
        Vec3 local = rect.Owner().GetTransform().LocalPosition();
        ExpectNear(Vec2{local.x, local.y}, c.localPosition, c.what);
        // Reads the value back, so that working it out from the placement must agree with what was
        // set.
        ExpectNear(rect.AnchoredPosition(), c.anchoredPosition, c.what);
    }
}

TEST_F(LayoutRectTest, SizingAndInsetOperations) {
    SceneObject* parent = &MakeRect("parent", nullptr, {200, 100}).Owner();

    LayoutRect& band = MakeRect("band", parent);
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    // Keeps the anchors and solves for the delta: they span the parent's 200, so a width of 150
    // needs 150 - 200 = -50. Vertically they meet in a point, so the delta is the height itself.
    band.SetSizeWithCurrentAnchors(Axis::Horizontal, 150);
    band.SetSizeWithCurrentAnchors(Axis::Vertical, 30);
    ExpectNear(band.Size(), {150, 30}, "size with stretched anchors");
    ExpectNear(band.SizeDelta(), {-50, 30}, "size delta against the anchors' span");

    LayoutRect& top = MakeRect("top", parent);
    top.SetPivot({0.5f, 0.5f});
    // Moves both vertical anchors to the parent's top and leaves the horizontal ones alone. The
    // pivot is in the middle, so it lies 10 + 20 / 2 = 20 below the edge.
    top.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 20);
    ExpectNear(top.AnchorMin(), {0.5f, 1}, "top edge anchors min");
    ExpectNear(top.AnchorMax(), {0.5f, 1}, "top edge anchors max");
    ExpectNear(top.AnchoredPosition(), {0, -20}, "inset 10 plus half the height below the top");
    EXPECT_NEAR(top.WorldCorners()[1].y, 40, 1e-3f) << "top edge 10 below the parent's top";

    LayoutRect& left = MakeRect("left", parent);
    left.SetPivot({0, 0});
    // With the pivot on the left edge no half width is added, and the edge lands at -100 + 5 =
    // -95.
    left.SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 30);
    EXPECT_NEAR(left.WorldCorners()[0].x, -95, 1e-3f) << "left edge 5 inside the parent's left";
    EXPECT_NEAR(left.Size().x, 30, 1e-3f);

    LayoutRect& margins = MakeRect("margins", parent);
    margins.SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the anchor corners: the left edge is at -100 + 10 = -90, the
    // bottom at -50 + 20 = -30, the right at 100 - 30 = 70 and the top at 50 - 5 = 45. That makes
    // 160 x 75, and setting the maximum must not disturb the minimum set before.
    margins.SetOffsetMin({10, 20});
    margins.SetOffsetMax({-30, -5});
    ExpectRect(margins.LocalRect(), {-80, -37.5f, 160, 75}, "offsets from the stretched anchors");
    ExpectNear(margins.OffsetMin(), {10, 20}, "offset min kept");
    ExpectNear(margins.OffsetMax(), {-30, -5}, "offset max kept");
    std::array<Vec3, 4> corners = margins.WorldCorners();
    ExpectNear(corners[0], {-90, -30, 0}, "bottom-left corner");
    ExpectNear(corners[2], {70, 45, 0}, "top-right corner");
}

TEST_F(LayoutRectTest, WorldCornersFollowTheTransformChain) {
    LayoutRect& parent = MakeRect("parent", nullptr, {200, 100});
    parent.Owner().GetTransform().SetLocalPosition({1000, 500, 0});
    parent.Owner().GetTransform().SetLocalScale({2, 2, 1});
    LayoutRect& child = MakeRect("child", &parent.Owner(), {10, 20});
    // The child covers 0 to 10 across and -10 to 10 upwards in its parent. Doubled and moved by
    // (1000, 500), that is 1000 to 1020 and 480 to 520. Corners run clockwise from the
    // bottom-left.
    child.SetAnchoredPosition({5, 0});
    std::array<Vec3, 4> corners = child.WorldCorners();
    ExpectNear(corners[0], {1000, 480, 0}, "bottom-left");
    ExpectNear(corners[1], {1000, 520, 0}, "top-left");
    ExpectNear(corners[2], {1020, 520, 0}, "top-right");
    ExpectNear(corners[3], {1020, 480, 0}, "bottom-right");
}

// Records the size its rectangle has at the moment of the report, which shows whether the listener
// is called before or after the new size is in place.
class SizeProbe : public engine::Behaviour, public engine::gui::RectSizeListener {
public:
    void OnRectSizeChanged() override { sizes.push_back(GetComponent<LayoutRect>()->Size()); }
    std::vector<Vec2> sizes;
};

TEST_F(LayoutRectTest, StretchedChildrenFollowTheirParentAndReportTheirSize) {
    LayoutRect& parent = MakeRect("parent", nullptr, {200, 100});
    LayoutRect& stretched = MakeRect("stretched", &parent.Owner());
    stretched.FillParent();
    LayoutRect& grandchild = MakeRect("grandchild", &stretched.Owner(), {0, 0});
    grandchild.SetAnchors({0, 0}, {0.5f, 1});
    LayoutRect& fixed = MakeRect("fixed", &parent.Owner(), {10, 10});
    fixed.SetAnchors({1, 1}, {1, 1});
    fixed.SetAnchoredPosition({-5, -5});
    // Added after the rectangles are set up, so the changes made while building the scene aren't
    // recorded.
    auto* probe = grandchild.Owner().AddComponent<SizeProbe>();
    int parentReports = 0;
    parent.SizeChanged().Add([&] { ++parentReports; });

    // One change has to travel two levels down: the stretched child becomes 300 x 120 and the
    // grandchild, anchored to its left half, 150 x 120. Each may report just once.
    parent.SetSizeDelta({300, 120});

    ExpectNear(stretched.Size(), {300, 120}, "stretched child");
    ExpectNear(grandchild.Size(), {150, 120}, "half of the stretched child");
    ASSERT_EQ(probe->sizes.size(), 1u);
    ExpectNear(probe->sizes[0], {150, 120}, "the listener saw the final size");
    EXPECT_EQ(parentReports, 1);
    ExpectNear(fixed.AnchoredPosition(), {-5, -5}, "anchored position kept");
    // The parent's corner is now at (150, 60), and the kept offset of (-5, -5) gives (145, 55).
    ExpectNear(fixed.Owner().GetTransform().Position(), {145, 55, 0}, "fixed child moved with the top-right corner");

    parent.SetAnchoredPosition({40, 0});
    EXPECT_EQ(parentReports, 1) << "moving is not resizing";
    parent.SetSizeDelta({300, 120});
    EXPECT_EQ(probe->sizes.size(), 1u) << "the same size reports nothing";
}

TEST_F(LayoutRectTest, ReparentKeepsWorldOrLocalPlacement) {
    LayoutRect& a = MakeRect("a", nullptr, {200, 200});
    // The pivot in the corner makes this parent run from 0 to 200, so its middle, where centred
    // anchors refer to, is at (100, 100).
    a.SetPivot({0, 0});
    LayoutRect& b = MakeRect("b", nullptr, {400, 100});
    b.Owner().GetTransform().SetLocalPosition({1000, 0, 0});
    b.Owner().GetTransform().SetLocalScale({2, 2, 1});

    LayoutRect& world = MakeRect("keeps world", &a.Owner(), {50, 50});
    world.SetAnchoredPosition({10, 20});
    Vec3 before = world.Owner().GetTransform().Position();
    // The pivot stays at (110, 120). As the new parent doubles everything, the local scale has to
    // become a half for the world scale to remain 1.
    Reparent(world.Owner(), &b.Owner(), true);
    EXPECT_EQ(world.Owner().Parent(), &b.Owner());
    ExpectNear(world.Owner().GetTransform().Position(), before, "world position kept");
    ExpectNear(world.Owner().GetTransform().LossyScale(), {1, 1, 1}, "world scale kept");
    ExpectNear(world.WorldCorners()[0], {85, 95, 0}, "the same place on screen");

    LayoutRect& local = MakeRect("keeps local", &a.Owner(), {50, 50});
    local.SetAnchoredPosition({10, 20});
    // Here the anchored position is kept and the world position changes: (10, 20) doubled from the
    // new parent's middle at (1000, 0) gives (1020, 40).
    Reparent(local.Owner(), &b.Owner(), false);
    ExpectNear(local.AnchoredPosition(), {10, 20}, "anchored position kept");
    ExpectNear(local.Owner().GetTransform().Position(), {1020, 40, 0}, "relative to the new parent");

    LayoutRect& stretched = MakeRect("stretched", &a.Owner());
    stretched.FillParent();
    auto* probe = stretched.Owner().AddComponent<SizeProbe>();
    Reparent(stretched.Owner(), &b.Owner(), false);
    // Size is in the parent's own units, so the parent's scale of 2 doesn't enter into it. The
    // change from 200 x 200 counts as one resize.
    ExpectNear(stretched.Size(), {400, 100}, "a stretched rectangle takes the new parent's size");
    EXPECT_EQ(probe->sizes.size(), 1u);

    // The rectangle was moved under this one above, so the call would close a loop. It has to
    // throw before changing anything, which the check of the parent confirms.
    EXPECT_THROW(Reparent(b.Owner(), &local.Owner(), true), std::invalid_argument) << "under its own child";
    EXPECT_EQ(b.Owner().Parent(), nullptr);
}

TEST_F(LayoutRectTest, ScreenPointsMapToLocalPointsThroughOverlayAndCamera) {
    LayoutRect& overlay = MakeRect("overlay", nullptr, {100, 50});
    // Puts the rectangle at the middle of the screen, where it covers 325 to 425 across and 642 to
    // 692 upwards. Without a camera, screen points are taken as world points.
    overlay.Owner().GetTransform().SetLocalPosition({375, 667, 0});
    ASSERT_TRUE(overlay.ScreenToLocal({400, 667}, nullptr).has_value());
    ExpectNear(*overlay.ScreenToLocal({400, 667}, nullptr), {25, 0}, "overlay: world units are pixels");
    EXPECT_TRUE(overlay.ContainsScreenPoint({326, 643}, nullptr));
    EXPECT_FALSE(overlay.ContainsScreenPoint({426, 667}, nullptr)) << "the right edge is outside";

    SceneObject* cameraObject = SceneObject::Create("camera");
    // Stands back along z so that the rectangles at z = 0 lie in front of the camera.
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::gui::Camera>();
    camera->SetOrthographicSize(6.67f);  // 1334 pixels show 13.34 units: 100 pixels per unit
    LayoutRect& world = MakeRect("world", nullptr, {2, 1});
    world.Owner().GetTransform().SetLocalPosition({1, 0, 0});
    // 150 and 25 pixels from the middle of the screen are 1.5 and 0.25 units. Taking off the
    // rectangle's own position of (1, 0) leaves (0.5, 0.25).
    std::optional<Vec2> local = world.ScreenToLocal({375 + 150, 667 + 25}, camera);
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {0.5f, 0.25f}, "through the camera");
    ExpectNear(engine::gui::WorldToScreenPoint(camera, {1, 0, 0}), {475, 667}, "back to the screen");
}

}  // namespace
