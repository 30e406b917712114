#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// A tween of one value over a duration, along an ease, for one or more cycles. It writes the value of
// every update; the last update of its last cycle writes the end value exactly. Time left over at
// the end of a cycle runs on into the next one.
class TimedTween : public TweenBase {
public:
    int Loops() const { return loops_; }
    void SetEase(Ease ease) { ease_ = ease; }
    // count: 1 or more cycles, or kEndlessLoops. Throws std::invalid_argument for anything else.
    void SetLoops(int count, LoopMode mode);
    // The end value becomes an offset from the start value. Throws std::logic_error once started.
    virtual void SetRelative(bool relative) = 0;

    bool TargetsAlive() const override;
    bool Animates(ObjectId target) const override { return !target_.Id().IsNull() && target == target_.Id(); }

protected:
    // target: the object the tween dies with; null for none. Throws std::invalid_argument for a
    // negative or non-finite duration.
    TimedTween(float duration, Object* target);

    // Reads the start value when the tween starts.
    virtual void Capture() = 0;
    // Writes the value at this point of the cycle: the eased and the linear progress (0 at the
    // start, 1 at the end).
    virtual void Apply(float eased, float linear) = 0;

private:
    void Begin() override { Capture(); }
    double Advance(double seconds) override;
    void CompleteRest() override;
    void ApplyInCycle(double fraction);
    // The value at the end of the cycles passed so far.
    void ApplyCycleEnd();
    bool CycleRunsBackwards(std::int64_t cycle) const { return mode_ == LoopMode::PingPong && cycle % 2 == 1; }

    float duration_;
    Handle<Object> target_;  // null handle: none
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopMode mode_ = LoopMode::Restart;
    std::int64_t cyclesDone_ = 0;
    double elapsed_ = 0;  // within the current cycle
};

}  // namespace engine
