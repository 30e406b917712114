#pragma once

#include <gtest/gtest.h>

#include "ui/UiTest.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec.h"

namespace ui_test {

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A fresh engine with one root object for the script under test.
class ScriptTest : public UiTest {
protected:
    engine::SceneObject* object_ = engine::SceneObject::Create("Scripted");
    engine::Transform& transform_ = object_->GetTransform();
};

}  // namespace ui_test
