/*
 * Checks the arithmetic of Transform: how a child's world position follows from its parents, how
 * world values convert back to local ones, and how Translate and Rotate act on an object's own
 * axes. Each test builds one or two objects, sets local values and compares the results with
 * numbers worked out by hand. Angles are in degrees.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Transform.h"

using engine::SceneObject;
using engine::Vec3;

namespace {
// Compares component by component with a small tolerance for float rounding. Angles get no
// wrapping here, so 359.99999 would not match an expected 0.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

using Transforms = engine_test::EngineTest;

TEST_F(Transforms, WorldPositionComposesParentTranslationRotationAndScale) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("child", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent's (10, 0, 0). Another order would give another point.
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(parent->GetTransform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    child->GetTransform().SetPosition({4, 6, 1});
    ExpectNear(child->GetTransform().Position(), {4, 6, 1});
    // The inverse runs backwards: (4, 6, 1) less (10, 0, 0) is (-6, 6, 1), turning back gives (6,
    // 6, 1), and halving gives (3, 3, 0.5).
    ExpectNear(child->GetTransform().LocalPosition(), {3, 3, 0.5f});

    // Yaw turns +z towards +x; pitch about x turns +y towards +z.
    SceneObject* turned = SceneObject::Create("turned");
    turned->GetTransform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(turned->GetTransform().TransformPoint({0, 0, 1}), {1, 0, 0});
    turned->GetTransform().SetLocalEulerAngles({90, 0, 0});
    ExpectNear(turned->GetTransform().TransformPoint({0, 1, 0}), {0, 0, 1});
}

TEST_F(Transforms, TranslateMovesAlongOwnAxesUnstretchedByScale) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({3, 3, 3});
    SceneObject* child = SceneObject::Create("child", parent);
    child->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({0, 0, 1});  // world (3, 0, 0)

    // Moves one world unit, from x = 3 to 4. The parent's scale of 3 and the child's own 2 do not
    // stretch the step.
    child->GetTransform().Translate({0, 0, 1});  // forward is world +x
    ExpectNear(child->GetTransform().Position(), {4, 0, 0});

    child->GetTransform().SetLocalEulerAngles({90, 0, 0});  // now forward is world -y, up is world +x
    child->GetTransform().Translate({0, 2, 1});
    // Two units up add 2 to x, and one forward takes 1 from y: (4, 0, 0) becomes (6, -1, 0).
    ExpectNear(child->GetTransform().Position(), {6, -1, 0});
}

TEST_F(Transforms, RotateTurnsAboutOwnAxes) {
    SceneObject* object = SceneObject::Create("object");
    engine::Transform& t = object->GetTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    t.Rotate({0, 0, 0});
    ExpectNear(t.LocalEulerAngles(), {0, 90, 0});

    // 90 + 300 is 390, which wraps to 30.
    t.Rotate({0, 300, 0});  // yaws add up, wrapped into [0, 360)
    ExpectNear(t.LocalEulerAngles(), {0, 30, 0});

    // A pitch after a yaw turns about the yawed x axis: forward, once world +x, tilts down towards -y.
    t.SetLocalEulerAngles({0, 90, 0});
    t.Rotate({30, 0, 0});
    ExpectNear(t.LocalEulerAngles(), {30, 90, 0});
    // cos 30 is 0.866025 and sin 30 is 0.5, so forward keeps most of its x and dips by a half.
    ExpectNear(t.TransformPoint({0, 0, 1}), {0.866025f, -0.5f, 0});
}
