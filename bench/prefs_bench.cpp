/*
 * Times single integer writes and reads on a SQLite preference file.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/SqlitePrefStore.h"
#include "engine/io/TempDir.h"

namespace {

// A store in a fresh temporary directory, removed after the benchmark.
class TempStore {
public:
    TempStore() : store_(std::make_unique<engine::io::SqlitePrefStore>(dir_ / "prefs.db")) {}
    engine::io::PrefStore& Store() { return *store_; }

private:
    // Declared before the store, which opens its file in here, and so destroyed after it.
    const engine::io::TempDir dir_{"fourkitchens-bench"};
    std::unique_ptr<engine::io::SqlitePrefStore> store_;
};

void BM_PrefStoreWrite(benchmark::State& state) {
    TempStore temp;
    std::int32_t coins = 0;
    // Writes 1, 2, 3 and so on, so no write repeats the stored value.
    for (auto _ : state) temp.Store().SetInt("game_coins", ++coins);
}
BENCHMARK(BM_PrefStoreWrite)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PrefStoreRead(benchmark::State& state) {
    TempStore temp;
    // Stored first, so the reads find an existing entry.
    temp.Store().SetInt("game_coins", 100);
    for (auto _ : state) benchmark::DoNotOptimize(temp.Store().GetInt("game_coins"));
}
BENCHMARK(BM_PrefStoreRead)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
