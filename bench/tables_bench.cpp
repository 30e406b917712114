/*
 * Measures repeated calls of ReadTable on one DataController. The engine, the component and the
 * loaded assets are set up once before the timed loop, so neither loading nor object creation
 * enters the result.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"
#include "progress/DataController.h"

namespace {

// Reading the shipped tables at start-up: parsing the five assets and filling every table.
void BM_ReadShippedTables(benchmark::State& state) {
    engine::Engine engine{engine::EngineOptions{}};
    auto* tables = engine::SceneObject::Create("DataController")->AddComponent<DataController>();
    auto load = [](const char* name) {
        return engine::res::BuiltinResources::Load<engine::res::TextAsset>(std::string("Tables/") + name).Shared();
    };
    tables->levelOrderConfig = load("levelOrderConfig");
    tables->levelUnlockConfig = load("levelUnlockConfig");
    tables->ItemLvPriceValueImgConfig = load("ItemLvPriceValueImgConfig");
    tables->DailySignRewardConfig = load("DailySignRewardConfig");
    tables->AchievementConfig = load("AchievementConfig");
    for (auto _ : state) {
        // ReadTable runs again and again on the same controller, so every pass after the first
        // meets tables that are already filled.
        tables->ReadTable();
        // Using a count from a filled table keeps the optimiser from dropping the work.
        benchmark::DoNotOptimize(tables->LevelOutSidesMap().Count());
    }
}
BENCHMARK(BM_ReadShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace
