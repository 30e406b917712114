#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PrefStore.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/io/TempDir.h"
#include "framework/values/ESData.h"

namespace {

using UI_::GameScript::Util::Core::ESInt;

// The game's store on disk, in a fresh temporary directory removed afterwards.
class TempSqliteStore {
public:
    TempSqliteStore() {
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(dir_ / "prefs.db"));
    }
    ~TempSqliteStore() {
        engine::io::PrefStore::SetCurrent(nullptr);
    }
    TempSqliteStore(const TempSqliteStore&) = delete;
    TempSqliteStore& operator=(const TempSqliteStore&) = delete;

private:
    const engine::io::TempDir dir_{"fourkitchens-bench"};
};

// One assignment end to end: announce, hash the key name, encipher the text, write the entry.
void AssignCoins(benchmark::State& state) {
    ESInt coins("game_coins", 100, true);
    std::int32_t next = 100;
    for (auto _ : state) coins.SetValue(++next);
}

void BM_ESIntAssignmentToSqliteStore(benchmark::State& state) {
    TempSqliteStore store;
    AssignCoins(state);
}
BENCHMARK(BM_ESIntAssignmentToSqliteStore)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ESIntAssignmentToMemoryStore(benchmark::State& state) {
    engine::io::PrefStore::SetCurrent(nullptr);
    AssignCoins(state);
}
BENCHMARK(BM_ESIntAssignmentToMemoryStore)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
