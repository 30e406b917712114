/*
 * Times page jumps of a SimpleScroller over 1,000 items. The widget tree is built by hand:
 * MakeRect makes a sized node, and MakeCell, handed to the scroller as its factory, makes a cell
 * under the parent it is given. All set-up comes before the timed loop, which only moves the
 * scroll offset; the engine is never stepped, so frame logic does not enter the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "engine/gui/Text.h"
#include "ui/MyCell.h"
#include "ui/SimpleScroller.h"

namespace {

using engine::SceneObject;
using engine::gui::LayoutRect;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    return options;
}

LayoutRect& MakeRect(const std::string& name, SceneObject* parent, engine::Vec2 size) {
    auto* rect = SceneObject::Create(name, parent)->AddComponent<LayoutRect>();
    rect->SetSizeDelta(size);
    return *rect;
}

// The demonstration cell: a background image and a title label.
SceneObject* MakeCell(SceneObject& parent) {
    SceneObject* cell = SceneObject::Create("cell", &parent);
    cell->AddComponent<LayoutRect>();
    auto* view = cell->AddComponent<MyCell>();
    view->backgroundImage = cell->AddComponent<engine::gui::Image>();
    // The title has its own rect, so it goes on a child object, while the image shares the cell's
    // object.
    view->titleText = MakeRect("title", cell, {700, 40}).Owner().AddComponent<engine::gui::Text>();
    return cell;
}

// A full-screen list of 1,000 items in rows of 100 units (14 rows in view), scrolled back and forth
// by one page: every iteration refills every cell in view.
void BM_ListScrollOnePage(benchmark::State& state) {
    engine::Engine engine(Options());
    engine::gui::Screen::SetSize(750, 1334);
    LayoutRect& widget = MakeRect("list", nullptr, {750, 1334});
    engine::gui::GridSettings settings;
    settings.cellTemplate = &MakeRect("template", &widget.Owner(), {750, 100});
    // The template rect passed in is ignored: the cell is built in code.
    settings.makeCell = [](const LayoutRect&, SceneObject& parent) { return MakeCell(parent); };
    auto* scroller = widget.Owner().AddComponent<SimpleScroller>(std::move(settings));
    auto items = std::make_shared<SimpleScroller::List>();
    for (int i = 0; i < 1000; ++i) items->emplace_back(engine::gui::Color{0.5f, 0.5f, 0.5f, 1});
    scroller->SetDatas(items);

    float page = 1334;
    float offset = 0;
    for (auto _ : state) {
        // Offsets run 1334, 0, 1334 and so on, so no iteration sets the offset already in place.
        offset = offset == 0 ? page : 0;
        scroller->SetScrollOffset(offset);
        benchmark::DoNotOptimize(scroller->VisibleCells().data());
    }
    state.counters["cells"] = static_cast<double>(scroller->CellCount());
}
BENCHMARK(BM_ListScrollOnePage);

}  // namespace
