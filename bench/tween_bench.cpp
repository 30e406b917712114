#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

engine::EngineOptions FakeClockOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    return options;
}

// One frame of an engine with the given number of running tweens: half of them endless ping-pong
// moves in the world, half endless scales, each of its own scene object.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::Engine engine{FakeClockOptions()};
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("tweened");
        if (i % 2 == 0) {
            engine::Tweens::Move(*object, {100, 50, 0}, 2).SetLoops(engine::kEndlessLoops, engine::LoopMode::PingPong);
        } else {
            engine::Tweens::Scale(*object, 0.5f, 1.5f).SetLoops(engine::kEndlessLoops, engine::LoopMode::PingPong);
        }
    }
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
