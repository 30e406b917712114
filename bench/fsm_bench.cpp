#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/DecimalText.h"
#include "framework/FsmManager.h"
#include "framework/FsmState.h"

// Every allocation of the process is counted, so a frame can be checked to allocate nothing.
namespace {
std::size_t g_allocations = 0;
}
// Not inlined, so the compiler never pairs an inlined malloc with the free of the delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Brakel::Fsm::IFsm;

struct Station {
    float cooked = 0;
};

// A griddle cooking: it adds up its time every frame and, after 5 s, serves and starts again.
class CookingState;
class EmptyState : public Brakel::Fsm::FsmState<Station> {
protected:
    void OnUpdate(IFsm<Station>* fsm, float, float) override;
};
class CookingState : public Brakel::Fsm::FsmState<Station> {
protected:
    void OnUpdate(IFsm<Station>* fsm, float elapse, float) override {
        fsm->Owner()->cooked += elapse;
        if (fsm->CurrentStateTime() > 5) ChangeState<EmptyState>(fsm);
    }
};
void EmptyState::OnUpdate(IFsm<Station>* fsm, float, float) { ChangeState<CookingState>(fsm); }

void BM_FsmManagerOnUpdate(benchmark::State& state) {
    const int machines = static_cast<int>(state.range(0));
    Brakel::Fsm::FsmManager manager;
    std::vector<Station> stations(static_cast<std::size_t>(machines));
    for (int i = 0; i < machines; ++i) {
        auto fsm = manager.CreateFsm(DecimalText(i), &stations[static_cast<std::size_t>(i)],
                                     Brakel::Fsm::FsmStates<Station>(std::make_unique<EmptyState>(),
                                                                     std::make_unique<CookingState>()));
        fsm->Start<CookingState>();
    }
    manager.OnUpdate(1.0f / 60, 1.0f / 60);

    const std::size_t before = g_allocations;
    for (auto _ : state) manager.OnUpdate(1.0f / 60, 1.0f / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
    state.counters["machines/s"] =
        benchmark::Counter(static_cast<double>(machines), benchmark::Counter::kIsIterationInvariantRate);
    benchmark::DoNotOptimize(stations.front().cooked);
}
BENCHMARK(BM_FsmManagerOnUpdate)->Arg(30)->Arg(300)->Arg(3000);

}  // namespace
