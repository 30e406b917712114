/*
 * Adds up finished running time in elapsed_ and, while running, counts the current stretch from
 * started_ on top.
 */
#include "engine/core/Stopwatch.h"

namespace engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.started_ = Clock::now();
    watch.running_ = true;
    return watch;
}

void Stopwatch::Stop() {
    // A second Stop must not add the time since started_ again.
    if (!running_) return;
    elapsed_ += Clock::now() - started_;
    running_ = false;
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    const Clock::duration total = running_ ? elapsed_ + (Clock::now() - started_) : elapsed_;
    // The cast drops the fraction: 1.9 ms reads as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

}  // namespace engine
