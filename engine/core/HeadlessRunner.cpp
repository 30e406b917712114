/*
 * Advances a FakeClock before each Step, so the frame sees the new time.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(Engine& engine, float frameSeconds)
    : engine_(engine), frameSeconds_(frameSeconds), fakeClock_(dynamic_cast<FakeClock*>(&engine.GetClock())) {}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (fakeClock_) fakeClock_->Advance(frameSeconds_);
        engine_.Step(frameSeconds_);
    }
}

// The small subtraction absorbs rounding error: a quotient just above 4 gives 4 frames.
void HeadlessRunner::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9))); }

}  // namespace engine
