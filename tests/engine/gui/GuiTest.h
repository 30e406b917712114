#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/Screen.h"
#include "support/FakeClockOptions.h"
#include "support/SceneTest.h"

namespace gui_test {

// A fresh engine on a screen of the reference resolution, stepped at 60 frames a second.
class GuiTest : public testing_support::SceneTest {
protected:
    GuiTest() : SceneTest(1.0f / 60.0f) {}

    // A root screen-overlay canvas that takes pointer hits.
    static engine::gui::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* canvas = object->AddComponent<engine::gui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::gui::PointerHitTarget>();
        return *canvas;
    }
};

}  // namespace gui_test
