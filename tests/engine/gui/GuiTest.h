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

namespace gui_test {

// A fresh engine on a screen of the reference resolution, stepped at 60 frames a second.
class GuiTest : public testing::Test {
protected:
    GuiTest() { engine::gui::Screen::SetSize(750, 1334); }

    // An object with a layout rectangle of the given size, centred in its parent.
    static engine::gui::LayoutRect& MakeRect(const std::string& name, engine::SceneObject* parent,
                                             engine::Vec2 size = {100, 100}) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::gui::LayoutRect>();
        rect->SetSizeDelta(size);
        return *rect;
    }

    // A root screen-overlay canvas that takes pointer hits.
    static engine::gui::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* canvas = object->AddComponent<engine::gui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::gui::PointerHitTarget>();
        return *canvas;
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, 1.0f / 60.0f};
};

}  // namespace gui_test
