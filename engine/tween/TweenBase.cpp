/*
 * Takes a tween from waiting through running to done, with subclasses supplying the movement. Step
 * and Complete both start a waiting tween first, and test IsDone again after its start callback,
 * which may have killed it.
 */
#include "engine/tween/TweenBase.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

double TweenBase::Step(double seconds) {
    if (IsDone()) return -1;
    if (!TargetsAlive()) {
        Kill();
        return -1;
    }
    if (state_ == State::Waiting) {
        Start();
        if (IsDone()) return -1;  // the start callback killed it
    }
    return Advance(seconds);
}

void TweenBase::Complete() {
    if (IsDone()) return;
    if (state_ == State::Waiting) {
        Start();
        if (IsDone()) return;
    }
    CompleteRest();
    if (!IsDone()) Finish();
}

void TweenBase::Kill() {
    if (IsDone()) return;
    // Set before OnKilled, so a further Kill from there returns at once.
    state_ = State::Done;
    OnKilled();
}

void TweenBase::Start() {
    state_ = State::Running;
    Begin();
    RunCallback(onStart_);
}

void TweenBase::Finish() {
    // Done before the callback runs, so a Kill or Complete called inside it has no effect.
    state_ = State::Done;
    RunCallback(onComplete_);
}

void TweenBase::RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("Error in a tween callback: ") + error.what());
    } catch (...) {
        Log::Error("Error in a tween callback: unknown error");
    }
}

}  // namespace engine
