/*
 * Measures the time and heap allocations of one FsmManager update over many small state machines.
 * Each machine owns a Station and moves between cooking and empty, so the frames include state
 * changes as well as plain updates. The machines are started and updated once before counting
 * begins.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCount.h"
#include "framework/DecimalText.h"
#include "framework/FsmManager.h"
#include "framework/FsmState.h"

namespace {

using Brakel::Fsm::IFsm;

struct Station {
    float cooked = 0;
};

// A griddle cooking: it adds up its time every frame and, after 5 s, serves and starts again.
class CookingState;
// OnUpdate is defined further down, since it switches to CookingState, which is only declared at
// this point.
class EmptyState : public Brakel::Fsm::FsmState<Station> {
protected:
    void OnUpdate(IFsm<Station>* fsm, float, float) override;
};
class CookingState : public Brakel::Fsm::FsmState<Station> {
protected:
    void OnUpdate(IFsm<Station>* fsm, float elapse, float) override {
        fsm->Owner()->cooked += elapse;
        // At 1/60 s a frame this takes about 300 updates; the empty state then lasts until its own
        // next update.
        if (fsm->CurrentStateTime() > 5) ChangeState<EmptyState>(fsm);
    }
};
void EmptyState::OnUpdate(IFsm<Station>* fsm, float, float) { ChangeState<CookingState>(fsm); }

void BM_FsmManagerOnUpdate(benchmark::State& state) {
    const int machines = static_cast<int>(state.range(0));
    Brakel::Fsm::FsmManager manager;
    std::vector<Station> stations(static_cast<std::size_t>(machines));
    for (int i = 0; i < machines; ++i) {
        // The machines keep pointers into stations, so the vector is sized up front and must not
        // grow.
        auto fsm = manager.CreateFsm(DecimalText(i), &stations[static_cast<std::size_t>(i)],
                                     Brakel::Fsm::FsmStates<Station>(std::make_unique<EmptyState>(),
                                                                     std::make_unique<CookingState>()));
        fsm->Start<CookingState>();
    }
    manager.OnUpdate(1.0f / 60, 1.0f / 60);

    // Read after the warm-up update, so setup is not counted.
    const std::size_t before = bench_support::Allocations();
    for (auto _ : state) manager.OnUpdate(1.0f / 60, 1.0f / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations()));
    // An invariant rate is multiplied by the iterations and divided by the time: 300 machines over
    // 1,000 iterations in 0.01 s give 30 million a second.
    state.counters["machines/s"] =
        benchmark::Counter(static_cast<double>(machines), benchmark::Counter::kIsIterationInvariantRate);
    benchmark::DoNotOptimize(stations.front().cooked);
}
BENCHMARK(BM_FsmManagerOnUpdate)->Arg(30)->Arg(300)->Arg(3000);

}  // namespace
