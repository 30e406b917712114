#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"

namespace engine {

class SequenceTween;

// What the tween runner drives: a timed tween or a sequence. It waits until its first update, runs
// until it completes or is killed, and is then done for good. Game code holds Tween and Sequence
// handles instead.
class TweenBase {
public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    TweenId Id() const { return id_; }
    bool HasStarted() const { return state_ != State::Waiting; }
    bool IsDone() const { return state_ == State::Done; }
    // Inside a sequence, which drives it from then on.
    bool IsNested() const { return parent_ != nullptr; }

    void SetOnStart(std::function<void()> callback) { onStart_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    // Unscaled tweens advance in real time and keep running while the time scale is 0.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    bool IsUnscaled() const { return unscaled_; }

    // Advances by the given seconds, starting it first when it waits. Returns the seconds beyond its
    // end once it has completed, or a negative number while it runs or when it died (its target gone).
    double Step(double seconds);
    // Jumps to the end state, running the callbacks that the rest of it would have run.
    void Complete();
    // Ends it at once, without callbacks.
    void Kill();

    // False once an object it animates is destroyed.
    virtual bool TargetsAlive() const = 0;
    virtual bool Animates(ObjectId target) const = 0;
    // The tweens of a sequence; they are freed with it.
    virtual std::vector<TweenBase*> Children() const { return {}; }

protected:
    TweenBase() = default;

    // Reads the start values, when the tween starts.
    virtual void Begin() = 0;
    // Moves the started tween on; returns as Step does, having called Finish when it completed.
    virtual double Advance(double seconds) = 0;
    // Puts the started tween in its end state, running the callbacks of the rest of it.
    virtual void CompleteRest() = 0;
    virtual void OnKilled() {}

    // Marks it completed and runs the completion callback.
    void Finish();
    // Runs a callback; an exception from it is logged and the tween goes on.
    static void RunCallback(const std::function<void()>& callback);

private:
    friend class TweenRunner;
    friend class SequenceTween;
    enum class State { Waiting, Running, Done };

    void Start();

    TweenId id_;
    const SequenceTween* parent_ = nullptr;
    State state_ = State::Waiting;
    bool unscaled_ = false;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
};

}  // namespace engine
