#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/gui/LayoutRect.h"

namespace testing_support {

// A fresh engine with a fake clock on a screen of the reference resolution, stepped at a fixed
// frame time.
class SceneTest : public testing::Test {
protected:
    explicit SceneTest(float frame);

    // An object with a layout rectangle of the given size, centred in its parent.
    static engine::gui::LayoutRect& MakeRect(const std::string& name, engine::SceneObject* parent,
                                             engine::Vec2 size = {100, 100});

    engine::Engine engine_;
    engine::HeadlessRunner runner_;
};

}  // namespace testing_support
