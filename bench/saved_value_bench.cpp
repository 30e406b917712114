#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PrefStore.h"
#include "engine/io/SqlitePrefStore.h"
#include "framework/values/ESData.h"

namespace {

using UI_::GameScript::Util::Core::ESInt;

// The game's store on disk, in a fresh temporary directory removed afterwards.
class TempSqliteStore {
public:
    TempSqliteStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fourkitchens-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(dir_ / "prefs.db"));
    }
    ~TempSqliteStore() {
        engine::io::PrefStore::SetCurrent(nullptr);
        std::filesystem::remove_all(dir_);
    }
    TempSqliteStore(const TempSqliteStore&) = delete;
    TempSqliteStore& operator=(const TempSqliteStore&) = delete;

private:
    std::filesystem::path dir_;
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
