#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void OnUpdate() override { ++ticks; }
};

engine::Routine WaitLong() { co_await engine::WaitSeconds(1e9); }

// One frame of 1,000 active components, each with an OnUpdate, on 100 objects of 10.
void BM_FrameOverActiveComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kCount / 10; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("spinners");
        for (int j = 0; j < 10; ++j) object->AddComponent<Spinner>();
    }
    engine.Step(kFrame);  // the starts
    for (auto _ : state) engine.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOverActiveComponents);

// One frame with 1,000 routines waiting scaled seconds, at the time scale of the argument.
void BM_FrameWithPendingScaledWaits(benchmark::State& state) {
    engine::Engine engine;
    engine::Time::SetTimeScale(static_cast<float>(state.range(0)));
    auto* owner = engine::SceneObject::Create("waiter")->AddComponent<engine::Behaviour>();
    for (int i = 0; i < kCount; ++i) owner->StartRoutine(WaitLong());
    for (auto _ : state) engine.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameWithPendingScaledWaits)->Arg(1)->Arg(0);

}  // namespace
