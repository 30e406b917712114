#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Measures elapsed wall time on the monotonic clock, for timing code paths in logs.
class Stopwatch {
public:
    // A stopwatch already running.
    static Stopwatch StartNew();

    void Stop();
    bool IsRunning() const { return running_; }
    // Whole milliseconds measured so far (up to Stop, or up to now while running).
    std::int64_t ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point started_{};
    Clock::duration elapsed_{};
    bool running_ = false;
};

}  // namespace engine
