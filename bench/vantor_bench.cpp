#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "client/VantorCenter/VantorCenter.h"
#include "engine/core/Engine.h"
#include "engine/io/Reachability.h"
#include "engine/io/TempDir.h"

namespace {

using ZOdirid::VantorCenter::VantorCenter;

struct BenchConfig : ZOdirid::VantorCenter::VantorConfig {
    std::string AppID() const override { return {}; }
    std::string UDID() const override { return "device"; }
    std::string PkgType() const override { return {}; }
    std::string PkgVersion() const override { return {}; }
    ZOdirid::Data::Json::JObjectPtr DeviceInfo() const override { return std::make_shared<ZOdirid::Data::Json::JObject>(); }
};

// Logging one event into a current file of 49 events: the whole file is rewritten and flushed to
// disk. The untimed part fills the next file back up to 49.
void BM_LogEventIntoFileOf49(benchmark::State& state) {
    const engine::io::TempDir data("fourkitchens-bench");
    {
        engine::EngineOptions options;
        options.dataDir = data.Path();
        engine::Engine engine(std::move(options));
        engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
        VantorCenter::Init(std::make_shared<BenchConfig>());  // the "open" event: the file holds 1
        long uid = 0;
        auto log = [&] { VantorCenter::SetAccount("u" + std::to_string(++uid), "bench"); };
        for (int i = 1; i < 49; ++i) log();
        for (auto _ : state) {
            log();
            state.PauseTiming();
            for (int i = 0; i < 49; ++i) log();  // a roll-over, then 48 more
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_LogEventIntoFileOf49)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
