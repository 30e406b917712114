/*
 * Turns elapsed seconds into progress through one or more cycles and has the subclass write the
 * value. Advance counts the finished cycles in cyclesDone_ and keeps the remainder in elapsed_;
 * the parity of the count gives the direction in PingPong mode.
 */
#include "engine/tween/TimedTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

TimedTween::TimedTween(float duration, Object* target) : duration_(duration), target_(target) {
    if (!std::isfinite(duration) || duration < 0)
        throw std::invalid_argument("A tween's duration must be a finite number of at least 0 seconds");
}

void TimedTween::SetLoops(int count, LoopMode mode) {
    if (count < 1 && count != kEndlessLoops)
        throw std::invalid_argument("A tween loops 1 or more times, or endlessly");
    loops_ = count;
    mode_ = mode;
}

bool TimedTween::TargetsAlive() const {
    // A tween made without a target has none to lose.
    if (target_.Id().IsNull()) return true;
    const Object* target = target_.Get();
    return target && !target->IsDestroying();
}

double TimedTween::Advance(double seconds) {
    elapsed_ += seconds;
    if (elapsed_ < duration_) {  // within the cycle, nearly every update
        ApplyInCycle(elapsed_ / duration_);
        return -1;
    }
    const bool endless = loops_ == kEndlessLoops;
    if (duration_ > 0) {
        double cycles = std::floor(elapsed_ / duration_);
        // Capping at the cycles still due keeps the surplus: 5 seconds into 2 cycles of 2 seconds
        // leaves 1, which is returned for the next part of a sequence.
        if (!endless) cycles = std::min(cycles, static_cast<double>(loops_ - cyclesDone_));
        cyclesDone_ += static_cast<std::int64_t>(cycles);
        elapsed_ = std::max(0.0, elapsed_ - cycles * duration_);
    } else {
        // A cycle of no length passes at every update: at once all of them, or one by one when endless.
        cyclesDone_ = endless ? cyclesDone_ + 1 : loops_;
    }
    if (!endless && cyclesDone_ >= loops_) {
        ApplyCycleEnd();
        Finish();
        return elapsed_;
    }
    if (duration_ > 0) {
        ApplyInCycle(elapsed_ / duration_);
    } else {
        ApplyCycleEnd();
        elapsed_ = 0;
    }
    return -1;
}

void TimedTween::CompleteRest() {
    // An endless tween has no last cycle, so it completes at the end of the current one.
    cyclesDone_ = loops_ == kEndlessLoops ? cyclesDone_ + 1 : loops_;
    ApplyCycleEnd();
}

void TimedTween::ApplyInCycle(double fraction) {
    const float along = static_cast<float>(fraction);
    // A backward cycle retraces the same eased curve from its end.
    const float progress = CycleRunsBackwards(cyclesDone_) ? 1 - along : along;
    Apply(EaseProgress(ease_, progress), progress);
}

void TimedTween::ApplyCycleEnd() {
    // The cycle just ended is already counted, hence the -1. After 2 PingPong cycles, cycle 1 ran
    // backwards and the value is back at the start.
    const float progress = CycleRunsBackwards(cyclesDone_ - 1) ? 0.0f : 1.0f;
    Apply(progress, progress);
}

}  // namespace engine
