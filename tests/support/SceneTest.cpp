/*
 * Builds the engine on fake clock options, gives it to the runner and sets a 750 by 1334 screen
 * before a test body runs.
 */
#include "support/SceneTest.h"

#include "engine/gui/Screen.h"
#include "support/FakeClockOptions.h"

namespace testing_support {

SceneTest::SceneTest(float frame) : engine_(FakeClockOptions()), runner_(engine_, frame) {
    engine::gui::Screen::SetSize(750, 1334);
}

// Sets only the size delta; the rectangle's other settings keep their defaults.
engine::gui::LayoutRect& SceneTest::MakeRect(const std::string& name, engine::SceneObject* parent,
                                             engine::Vec2 size) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::gui::LayoutRect>();
    rect->SetSizeDelta(size);
    return *rect;
}

}  // namespace testing_support
