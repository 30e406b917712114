/*
 * Builds small trees of scene objects and checks the static helpers that rescale, search, move,
 * turn and project them. Expected values are worked out by hand from the local transforms set at
 * the start of each test. No frames are run, so the helpers' effects must be visible as soon as
 * they return. The last test also depends on the screen size and on whether a main camera exists.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/WorldRotation.h"
#include "engine/gui/Camera.h"
#include "support/LogCapture.h"
#include "ui/TransformExtensionMethods.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using TEM = TransformExtensionMethods;

class TransformExtensionMethodsTest : public ui_test::UiTest {};

// Compares each component with float tolerance. It serves for positions as well as scales.
void ExpectScale(Vec3 actual, Vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(TransformExtensionMethodsTest, CounteractLocalScaleUndoesEveryAncestor) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* parent = SceneObject::Create("Parent", root);
    SceneObject* node = SceneObject::Create("Node", parent);
    root->GetTransform().SetLocalScale({0.5f, 1, 1});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    // The ancestors multiply to {0.5 * 2, 1 * 2, 1} = {1, 2, 1}, and the result is the inverse of
    // each component.
    ExpectScale(TEM::CounteractLocalScale(*node), {1, 0.5f, 1});
    // The root has no ancestors to undo, so the result is 1 on each axis and its own 0.5 plays no
    // part.
    ExpectScale(TEM::CounteractLocalScale(*root), {1, 1, 1});
}

TEST_F(TransformExtensionMethodsTest, CounteractLocalScaleUnderAZeroScaleKeepsTheScaleAndWarns) {
    testing_support::LogCapture log;
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* node = SceneObject::Create("Node", parent);
    // Zero on x has no inverse. One such axis is enough to leave the whole scale alone, including
    // y and z, where the parent's scale is 1.
    parent->GetTransform().SetLocalScale({0, 1, 1});
    node->GetTransform().SetLocalScale({3, 3, 3});
    ExpectScale(TEM::CounteractLocalScale(*node), {3, 3, 3});
    ExpectScale(node->GetTransform().LocalScale(), {3, 3, 3});
    EXPECT_TRUE(log.Contains("scaled to zero"));
}

TEST_F(TransformExtensionMethodsTest, FindsActiveDescendantsDepthFirstAndCreatesMissingChildren) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("PanelA", root);
    // This inactive child is an exact match and comes before CloseButton in depth-first order, so
    // a search that counted inactive objects would return it.
    SceneObject::Create("Close", a)->SetActive(false);
    SceneObject* close = SceneObject::Create("CloseButton", root);
    EXPECT_EQ(TEM::FindInAllChild(*root, "CloseButton"), close);
    // The exact search skips the inactive Close and does not accept CloseButton, which only starts
    // with the name. The fuzzy search below does accept it.
    EXPECT_EQ(TEM::FindInAllChild(*root, "Close"), nullptr);
    EXPECT_EQ(TEM::FindInAllChildFuzzy(*root, "Close"), close);
    SceneObject& made = TEM::FindOrCreate(*root, "Slot");
    EXPECT_EQ(made.Parent(), root);
    // Addresses are compared to show that the second call finds the first child instead of adding
    // another Slot.
    EXPECT_EQ(&TEM::FindOrCreate(*root, "Slot"), &made);
    ExpectScale(made.GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(TransformExtensionMethodsTest, SingleCoordinateSettersKeepTheOthers) {
    SceneObject* node = SceneObject::Create("Node");
    node->GetTransform().SetLocalPosition({1, 2, 3});
    TEM::SetLocalPositionY(*node, 9);
    TEM::SetLocalScaleZ(*node, 4);
    ExpectScale(node->GetTransform().LocalPosition(), {1, 9, 3});
    ExpectScale(node->GetTransform().LocalScale(), {1, 1, 4});
}

TEST_F(TransformExtensionMethodsTest, WorldAngleSetterWorksThroughARotatedParent) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* node = SceneObject::Create("Node", parent);
    parent->GetTransform().SetLocalEulerAngles({0, 0, 30});
    node->GetTransform().SetLocalEulerAngles({0, 0, 10});
    // The setter takes a world angle: with the parent at 30, the local angle has to become 100 -
    // 30 = 70, and the earlier local 10 is replaced.
    TEM::SetEulerAngleZ(*node, 100);
    EXPECT_NEAR(engine::WorldRotation(*node).ToEuler().z, 100, 1e-3f);
    EXPECT_NEAR(node->GetTransform().LocalEulerAngles().z, 70, 1e-3f);
}

TEST_F(TransformExtensionMethodsTest, ScreenPosGoesThroughTheMainCamera) {
    engine::gui::Screen::SetSize(800, 600);
    SceneObject* node = SceneObject::Create("Node");
    node->GetTransform().SetPosition({20, 30, 0});
    EXPECT_EQ(TEM::ScreenPos(*node), (engine::Vec2{20, 30}));  // no camera: world units are pixels

    auto* camera = SceneObject::Create("Camera")->AddComponent<engine::gui::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(300);  // one unit per pixel, centred on the origin
    // The world origin is now at the screen centre (400, 300), so the node lands at (400 + 20, 300
    // + 30).
    const engine::Vec2 pos = TEM::ScreenPos(*node);
    EXPECT_FLOAT_EQ(pos.x, 420);
    EXPECT_FLOAT_EQ(pos.y, 330);
    // The rate is the pixel position divided by the screen size on each axis.
    const engine::Vec2 rate = TEM::ScreenPosRate(*node);
    EXPECT_FLOAT_EQ(rate.x, 420.0f / 800);
    EXPECT_FLOAT_EQ(rate.y, 330.0f / 600);
}

}  // namespace
