/*
 * Moves a factor between 0 and 1 frame by frame and hands the eased value to the concrete tween.
 * Advance keeps the clock and applies the style, Finish ends a Once run, and Sample does the
 * easing. The direction lives in the sign of mAmountPerDelta, so code that turns it calls
 * amountPerDelta() first to pick up a changed duration. While finish callbacks run, their list
 * sits in mTemp and the tween in the shared running handle.
 */
#include "ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "ui/EaseManager.h"

namespace {

engine::Handle<UITweener> running;

void ResetRunning() { running.Reset(); }
engine::StaticReset resetRunning{&ResetRunning};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Sets the running tween for the length of a scope, also when a callback throws.
class CurrentScope {
public:
    CurrentScope(engine::Handle<UITweener>& slot, UITweener* tween) : slot_(slot) { slot_ = tween; }
    ~CurrentScope() { slot_.Reset(); }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    engine::Handle<UITweener>& slot_;
};

}  // namespace

float UITweener::amountPerDelta() {
    if (duration != mDuration) {
        mDuration = duration;
        float rate = duration > 0 ? 1.0f / duration : 1000.0f;
        mAmountPerDelta = rate * (mAmountPerDelta < 0 ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

void UITweener::SetTweenFactor(float factor) { mFactor = Clamp01(factor); }

engine::Handle<UITweener> UITweener::current() { return running; }

UITweener::Direction UITweener::direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

void UITweener::OnStart() { Advance(); }

void UITweener::OnUpdate() { Advance(); }

void UITweener::OnDisabled() { mStarted = false; }

void UITweener::Advance() {
    float delta = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    double clock = ignoreTimeScale ? engine::Time::UnscaledTimeSinceStart() : engine::Time::TimeSinceStart();
    // OnDisabled, ResetToBeginning and Restart clear mStarted, so the next advance reads the clock
    // afresh and the delay applies again.
    if (!mStarted) {
        mStarted = true;
        mStartTime = clock + delay;
    }
    if (clock < mStartTime) return;

    mFactor += amountPerDelta() * delta;
    if (style == Style::Loop) {
        // A reversed loop is not wrapped below 0: sampling clamps it, so it rests at its start.
        if (mFactor > 1) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1) {
            // A factor of 1.2 folds back to 0.8 and then falls; dropping the whole part keeps it
            // in range after a very long frame.
            mFactor = 1 - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // A factor of exactly 1 is still sampled as unfinished; the step that passes it ends the run.
    if (style == Style::Once && (duration == 0 || mFactor > 1 || mFactor < 0)) {
        Finish();
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::Finish() {
    mFactor = Clamp01(mFactor);
    Sample(mFactor, true);
    // The clamp above makes the exact comparisons with 1 and 0 hold. Disabling comes before the
    // callbacks, so one that plays the tween again leaves it enabled.
    if (duration == 0 || (mFactor == 1 && mAmountPerDelta > 0) || (mFactor == 0 && mAmountPerDelta < 0))
        SetEnabled(false);
    // A tween that finishes inside another tween's callbacks does not run its own.
    if (running) return;
    CurrentScope scope(running, this);
    RunFinishCallbacks();
}

void UITweener::RunFinishCallbacks() {
    if (onFinished.empty()) return;
    // With the list moved away, callbacks can add to onFinished without disturbing the walk.
    mTemp = std::move(onFinished);
    onFinished.clear();
    // Callbacks may remove entries (RemoveOnFinished), so the walk checks where it stands after each.
    for (std::size_t i = 0; i < mTemp->size();) {
        // A copy, because the callback may erase this very entry from mTemp.
        EventDelegate entry = (*mTemp)[i];
        entry.Execute();
        if (!mTemp || i >= mTemp->size()) break;
        // A different entry in this slot means the executed one was removed and its successor
        // moved up, so i stays.
        if (!((*mTemp)[i] == entry)) continue;
        if (entry.oneShot) {
            mTemp->erase(mTemp->begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    std::vector<EventDelegate> kept = std::move(*mTemp);
    mTemp.reset();
    // Entries added by the callbacks come first; the survivors follow unless an equal one is
    // there.
    for (const EventDelegate& entry : kept)
        if (std::find(onFinished.begin(), onFinished.end(), entry) == onFinished.end()) onFinished.push_back(entry);
}

void UITweener::Sample(float factor, bool isFinished) {
    float value = EaseManager::EasingFromType(0, 1, Clamp01(factor), easeType);
    if (animationCurve) value = animationCurve->Evaluate(value);
    OnUpdate(value, isFinished);
}

void UITweener::Play(bool forward) {
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
    Advance();
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweener::Toggle() {
    // At 0 there is no way back, so the run goes forward; from 0.4 a rate of 0.5 becomes -0.5.
    mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::fabs(amountPerDelta());
    SetEnabled(true);
}

void UITweener::SetOnFinished(const EventDelegate& callback) { onFinished.assign(1, callback); }

void UITweener::AddOnFinished(const EventDelegate& callback) {
    if (std::find(onFinished.begin(), onFinished.end(), callback) == onFinished.end()) onFinished.push_back(callback);
}

void UITweener::RemoveOnFinished(const EventDelegate& callback) {
    std::erase(onFinished, callback);
    if (mTemp) std::erase(*mTemp, callback);
}

void UITweener::Restart(float newDuration) {
    duration = newDuration;
    mStarted = false;
    mFactor = 0;
    // Needs the new duration in place, since amountPerDelta() derives the rate from it.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = AnimationCurve::Linear();
    SetEnabled(true);
    FinishBeginAtOnce();
}

// Samples the end directly instead of through Finish, so no finish callbacks run here.
void UITweener::FinishBeginAtOnce() {
    if (duration > 0) return;
    Sample(1, true);
    SetEnabled(false);
}
