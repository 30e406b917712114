/*
 * Measures the time and heap allocations of sending messages to a listener, queued and
 * synchronous. RunFrames queues a batch with Broadcast and delivers it with Update, while the last
 * benchmark calls BroadcastSync directly. Both read the allocation counter after a warm-up and
 * again after the timed loop, so set-up stays out of the result.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "bench/support/AllocationCount.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/Messenger.h"

namespace {

class Board : public engine::Behaviour {
public:
    void OnIndex(int group, int station) { sum_ += group + station; }
    // Wide because it grows through the whole run: 100 messages add 5050 per frame, which would
    // overflow 32 bits after some 425,000 frames.
    std::int64_t sum_ = 0;
};

// Broadcasts `messages` queued messages per frame and pumps them. With distinct ids each id's one
// spare record serves its message; with one id every message beyond the first needs a new record.
void RunFrames(benchmark::State& state, bool distinctIds) {
    const int messages = static_cast<int>(state.range(0));
    engine::Engine engine;
    Board* board = engine::SceneObject::Create("board")->AddComponent<Board>();
    // Each id gets its listener in both modes; with one id only id 0 is ever sent.
    for (int id = 0; id < messages; ++id)
        Messenger::AddListener(static_cast<std::uint32_t>(id), Callback<int, int>(board, &Board::OnIndex));
    auto frame = [&] {
        for (int i = 0; i < messages; ++i) Messenger::Broadcast(static_cast<std::uint32_t>(distinctIds ? i : 0), i, 1);
        Messenger::Update();
    };
    // Untimed frames, so that records created on first use are not counted below.
    for (int warmUp = 0; warmUp < 3; ++warmUp) frame();

    const std::size_t before = bench_support::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations()));
    // The rate counter multiplies by the iterations and divides by the time, so the value given is
    // the messages of one frame.
    state.counters["messages/s"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsIterationInvariantRate);
    benchmark::DoNotOptimize(board->sum_);
}

void BM_MessengerQueuedFrameDistinctIds(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_MessengerQueuedFrameDistinctIds)->Arg(1)->Arg(10)->Arg(100);

void BM_MessengerQueuedFrameOneId(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_MessengerQueuedFrameOneId)->Arg(1)->Arg(10)->Arg(100);

void BM_MessengerBroadcastSync(benchmark::State& state) {
    engine::Engine engine;
    Board* board = engine::SceneObject::Create("board")->AddComponent<Board>();
    Messenger::AddListener(MessageId::AddComalIndex, Callback<int, int>(board, &Board::OnIndex));
    // One send ahead of the count keeps first-call allocations out of it.
    Messenger::BroadcastSync(MessageId::AddComalIndex, 0, 0);
    const std::size_t before = bench_support::Allocations();
    for (auto _ : state) Messenger::BroadcastSync(MessageId::AddComalIndex, 1, 2);
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(board->sum_);
}
BENCHMARK(BM_MessengerBroadcastSync);

}  // namespace
