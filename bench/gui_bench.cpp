/*
 * Measures pointer handling on a crowded screen, first the hit test alone and then whole frames
 * that each deliver a pointer move. Both benchmarks create an engine and then a Screen300, which
 * fills the scene with canvases, panels, buttons and labels. The engine must come first because
 * the screen is built through static calls and holds no objects itself.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/HitTester.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/PointerHitTarget.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"

namespace {

using engine::SceneObject;
using engine::gui::LayoutRect;

// The fake clock keeps real time out of the engine; frames advance only by the step passed in.
engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    return options;
}

// Returns the rect so that callers can reach its object through Owner() and add the visible
// component to it.
LayoutRect& MakeRect(const std::string& name, SceneObject* parent, engine::Vec2 size, engine::Vec2 at) {
    auto* rect = SceneObject::Create(name, parent)->AddComponent<LayoutRect>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return *rect;
}

// A screen of 300 widgets on two canvases: a full-screen background, 15 panels of 10 buttons (each
// an image with a label) on the lower canvas, and a dialog canvas above with 9 more widgets.
class Screen300 {
public:
    // The widgets add up to 1 background, 15 panels with 10 images and 10 labels each, and 9
    // dialog items: 1 + 15 * 21 + 9 = 325.
    Screen300() {
        engine::gui::Screen::SetSize(750, 1334);
        SceneObject::Create("events")->AddComponent<engine::gui::EventSystem>();
        SceneObject* board = MakeCanvas("board", 0);
        MakeRect("background", board, {750, 1334}, {0, 0}).Owner().AddComponent<engine::gui::Image>();
        for (int p = 0; p < 15; ++p) {
            SceneObject* panel = &MakeRect("panel", board, {700, 80}, {0, 600.0f - 80 * p}).Owner();
            panel->AddComponent<engine::gui::Image>();
            for (int b = 0; b < 10; ++b) {
                // Ten buttons 70 apart run from x = -315 to 315, centred on the panel.
                SceneObject* button = &MakeRect("button", panel, {60, 60}, {-315.0f + 70 * b, 0}).Owner();
                button->AddComponent<engine::gui::Image>();
                button->AddComponent<engine::gui::Button>();
                auto* label = MakeRect("label", button, {60, 20}, {0, 0}).Owner().AddComponent<engine::gui::Text>();
                // The label lies over the middle of its button, so it is taken out of hit testing
                // to leave the button to receive the pointer.
                label->SetHitTarget(false);
            }
        }
        SceneObject* dialog = MakeCanvas("dialog", 20);
        for (int i = 0; i < 9; ++i) MakeRect("item", dialog, {100, 100}, {-400, 0}).Owner().AddComponent<engine::gui::Image>();
    }

private:
    static SceneObject* MakeCanvas(const std::string& name, int order) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<engine::gui::Canvas>()->SetSortingOrder(order);
        object->AddComponent<engine::gui::PointerHitTarget>();
        return object;
    }
};

// Finding what lies under one pointer position.
void BM_HitTestOnePointOver300Widgets(benchmark::State& state) {
    engine::Engine engine{Options()};
    Screen300 screen;
    // The point is the centre of button 4 in panel 7: offsets of -35 and 40 from the screen centre
    // (375, 667) give (340, 707).
    for (auto _ : state) benchmark::DoNotOptimize(engine::gui::HitTester::HitAll({375 - 315 + 70 * 4, 667 + 600 - 80 * 7}));
}
BENCHMARK(BM_HitTestOnePointOver300Widgets)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole frame that delivers one pointer move over the same screen (hit test, enter and exit).
void BM_FrameWithOnePointerEvent(benchmark::State& state) {
    engine::Engine engine{Options()};
    Screen300 screen;
    float x = 100;
    for (auto _ : state) {
        // The position changes every frame: 107, 114 and so on up to 702, then back to 100.
        x = x > 700 ? 100 : x + 7;
        engine::Input::InjectPointerMove({x, 667});
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithOnePointerEvent)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
