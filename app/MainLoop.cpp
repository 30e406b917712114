#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace fourkitchens {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

using Clock = std::chrono::steady_clock;
constexpr Clock::duration kFrame = std::chrono::microseconds(16'667);
// A frame after a long stall (a debugger, a suspended process) counts as this long at most.
constexpr Clock::duration kLongestFrame = std::chrono::milliseconds(250);

}  // namespace

void RunMainLoop(engine::Engine& engine, std::optional<std::int64_t> frames) {
    std::signal(SIGINT, &OnSignal);
    std::signal(SIGTERM, &OnSignal);
    Clock::time_point last = Clock::now() - kFrame;
    Clock::time_point next = Clock::now();
    for (std::int64_t frame = 0; !engine.HasQuit() && (!frames || frame < *frames) && !g_interrupted; ++frame) {
        const Clock::time_point now = Clock::now();
        const Clock::duration elapsed = std::min(now - last, kLongestFrame);
        last = now;
        engine.Step(std::chrono::duration<float>(elapsed).count());
        next = std::max(next + kFrame, Clock::now() - kFrame);
        std::this_thread::sleep_until(next);
    }
    engine.Quit();
}

}  // namespace fourkitchens
