#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Template.h"
#include "engine/res/AssetSource.h"

namespace {

// A screen of 201 nodes: a root canvas and 20 rows, each row a button with its background, label and
// icon, and a list of six items with a label each; buttons point at their own backgrounds.
std::string ScreenLayout() {
    std::string rows;
    for (int r = 0; r < 20; ++r) {
        const std::string row = "Row" + std::to_string(r);
        std::string items;
        for (int i = 0; i < 6; ++i)
            items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                     R"(", "rect": {"anchoredPosition": [0, 10]}, "components": [{"type": "Text", "fields": {"content": "item", "fontSize": 20}}]})";
        rows += std::string(r ? "," : "") + R"({"name": ")" + row + R"(", "rect": {"sizeDelta": [700, 60]}, "components": [
            {"type": "Image", "fields": {"color": [1, 1, 1, 0.8]}},
            {"type": "Button", "fields": {"targetGraphic": "Screen/)" + row + R"("}}],
          "children": [
            {"name": "Label", "rect": {}, "components": [{"type": "Text", "fields": {"content": "行", "alignment": "MiddleLeft"}}]},
            {"name": "Icon", "rect": {"sizeDelta": [48, 48]}, "components": [{"type": "Image"}]},
            {"name": "List", "rect": {}, "children": [)" + items + "]}]}";
    }
    return R"({"layout": "template", "root": {"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
      "components": [{"type": "Canvas"}, {"type": "PointerHitTarget"}], "children": [)" + rows + "]}}";
}

engine::res::AssetSource ScreenSource() {
    return {"UI/Screen", "json", "bench/UI/Screen.json", ScreenLayout()};
}

// Destroys the instances made so far, outside the timing.
void Clear(benchmark::State& state, engine::Engine& engine, engine::SceneObject*& holder) {
    state.PauseTiming();
    holder->Destroy();
    engine.Step(0);
    holder = engine::SceneObject::Create("holder");
    state.ResumeTiming();
}

// Parsing the file, checking and resolving it, and building one instance.
void BM_InstantiateTemplateCold(benchmark::State& state) {
    engine::Engine engine;
    const engine::res::AssetSource source = ScreenSource();
    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    std::size_t nodes = 0;
    for (auto _ : state) {
        engine::layout::Template screen(engine::layout::LayoutReader::ReadTemplate(source));
        benchmark::DoNotOptimize(screen.Instantiate(holder));
        nodes = screen.GetBlueprint().Nodes().size();
        Clear(state, engine, holder);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_InstantiateTemplateCold)->Unit(benchmark::kMicrosecond);

// Another instance of a template already loaded.
void BM_InstantiateTemplateWarm(benchmark::State& state) {
    engine::Engine engine;
    const engine::layout::Template screen(engine::layout::LayoutReader::ReadTemplate(ScreenSource()));
    engine::SceneObject* holder = engine::SceneObject::Create("holder");
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.Instantiate(holder));
        Clear(state, engine, holder);
    }
    state.counters["nodes"] = static_cast<double>(screen.GetBlueprint().Nodes().size());
}
BENCHMARK(BM_InstantiateTemplateWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
