#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "support/FakeClockOptions.h"
#include "support/SceneTest.h"

namespace ui_test {

// A fresh engine stepped at 8 frames a second, so that times and factors stay exact in binary.
class UiTest : public testing_support::SceneTest {
protected:
    static constexpr float kFrame = 0.125f;

    UiTest() : SceneTest(kFrame) {}
};

}  // namespace ui_test
