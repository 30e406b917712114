#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/SqlitePrefStore.h"

namespace {

// A store in a fresh temporary directory, removed after the benchmark.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fourkitchens-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        store_ = std::make_unique<engine::io::SqlitePrefStore>(dir_ / "prefs.db");
    }
    ~TempStore() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    engine::io::PrefStore& Store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::io::SqlitePrefStore> store_;
};

void BM_PrefStoreWrite(benchmark::State& state) {
    TempStore temp;
    std::int32_t coins = 0;
    for (auto _ : state) temp.Store().SetInt("game_coins", ++coins);
}
BENCHMARK(BM_PrefStoreWrite)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PrefStoreRead(benchmark::State& state) {
    TempStore temp;
    temp.Store().SetInt("game_coins", 100);
    for (auto _ : state) benchmark::DoNotOptimize(temp.Store().GetInt("game_coins"));
}
BENCHMARK(BM_PrefStoreRead)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
