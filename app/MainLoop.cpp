#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"

namespace fourkitchens {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

void OnSignal(int) { g_interrupted = 1; }

using Clock = std::chrono::steady_clock;
constexpr int kDefaultFrameRate = 60;
// A frame after a long stall (a debugger, a suspended process) counts as this long at most.
constexpr Clock::duration kLongestFrame = std::chrono::milliseconds(250);

// One frame at the application's target frame rate (the default rate when it sets none).
Clock::duration FrameLength() {
    const int rate = engine::Application::TargetFrameRate();
    const int framesPerSecond = rate > 0 ? rate : kDefaultFrameRate;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

}  // namespace

void RunMainLoop(engine::Engine& engine, std::optional<std::int64_t> frames) {
    std::signal(SIGINT, &OnSignal);
    std::signal(SIGTERM, &OnSignal);
    Clock::time_point last = Clock::now() - FrameLength();
    Clock::time_point next = Clock::now();
    for (std::int64_t frame = 0; !engine.HasQuit() && !engine.Fault() && (!frames || frame < *frames) && !g_interrupted;
         ++frame) {
        const Clock::time_point now = Clock::now();
        const Clock::duration elapsed = std::min(now - last, kLongestFrame);
        last = now;
        engine.Step(std::chrono::duration<float>(elapsed).count());
        const Clock::duration length = FrameLength();
        next = std::max(next + length, Clock::now() - length);
        std::this_thread::sleep_until(next);
    }
    engine.Quit();
}

}  // namespace fourkitchens
