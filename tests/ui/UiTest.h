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

namespace ui_test {

// A fresh engine stepped at 8 frames a second, so that times and factors stay exact in binary.
class UiTest : public testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    UiTest() { engine::gui::Screen::SetSize(750, 1334); }

    static engine::gui::LayoutRect& MakeRect(const std::string& name, engine::SceneObject* parent,
                                             engine::Vec2 size = {100, 100}) {
        engine::SceneObject* object = engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::gui::LayoutRect>();
        rect->SetSizeDelta(size);
        return *rect;
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    engine::HeadlessRunner runner_{engine_, kFrame};
};

}  // namespace ui_test
