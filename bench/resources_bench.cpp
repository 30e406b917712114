#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/resources/UResources.h"
#include "engine/core/Engine.h"
#include "engine/io/TempDir.h"
#include "engine/res/TextAsset.h"
#include "framework/assets/Config.h"

namespace {

using ZOdirid::Update::ResManager;
using ZOdirid::Update::UResources;

// An engine over the game's assets, with a data directory whose download directory holds one bundle
// "UI_!_Bench" with the asset "Bench".
class BenchWorld {
public:
    BenchWorld() {
        std::filesystem::create_directories(dir_ / "Update");
        WriteBundle(dir_ / "Update" / "UI_!_Bench");
        engine::EngineOptions options;
        options.dataDir = dir_;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    ~BenchWorld() { engine_.reset(); }

private:
    static void WriteBundle(const std::filesystem::path& file) {
        static const std::string text(2000, 'b');
        int error = 0;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) std::abort();
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!source || zip_file_add(archive, "Bench.txt", source, 0) < 0 || zip_close(archive) != 0) std::abort();
    }

    const engine::io::TempDir scratch_{"fourkitchens-bench"};
    const std::filesystem::path dir_ = scratch_.Path();
    std::unique_ptr<engine::Engine> engine_;
};

// A built-in text asset: a table, as the configuration tables are read.
void BM_LoadBuiltinText(benchmark::State& state) {
    BenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(UResources::Load<engine::res::TextAsset>("Tables/levelUnlockConfig"));
}
BENCHMARK(BM_LoadBuiltinText);

// The tuning asset read for one field, as every reader of "config" does.
void BM_ReadConfigField(benchmark::State& state) {
    BenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(UI::Config::Ins()->CustomerPatience);
}
BENCHMARK(BM_ReadConfigField);

// A downloaded asset once it is cached (until the next scene load).
void BM_LoadBundledCached(benchmark::State& state) {
    BenchWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(UResources::Load("UI/Bench"));
}
BENCHMARK(BM_LoadBundledCached);

// A downloaded asset after the caches were emptied: list the directory, read and open the bundle,
// take the asset out.
void BM_LoadBundledCold(benchmark::State& state) {
    BenchWorld world;
    for (auto _ : state) {
        ResManager::Ins().ReadDownloadDir();
        benchmark::DoNotOptimize(UResources::Load("UI/Bench"));
    }
}
BENCHMARK(BM_LoadBundledCold);

}  // namespace
