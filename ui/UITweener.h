#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/AnimationCurve.h"
#include "ui/EaseType.h"
#include "ui/EventDelegate.h"

// Base of the property tweens of screen elements: it keeps the time, applies the delay, the style
// (once, loop, ping-pong), the easing and the response curve, runs the finish callbacks, and hands
// an eased factor to the concrete tween, which writes its property. An enabled tween advances every
// frame (real time unless ignoreTimeScale is false), once before its first frame and once inside Play.
class UITweener : public engine::Behaviour {
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    // The tween whose finish callbacks are running, or null.
    static engine::Handle<UITweener> current();

    EaseType easeType = EaseType::linear;
    Style style = Style::Once;
    // Applied after the easing when present.
    std::optional<AnimationCurve> animationCurve = AnimationCurve::Linear();
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    // Begin<T> only takes over tweens of group 0.
    std::int32_t tweenGroup = 0;
    std::vector<EventDelegate> onFinished;

    // Factor step per second; its sign is the direction. It follows a changed duration at the next
    // use, keeping the direction.
    float amountPerDelta();
    // The position, 0 at the start and 1 at the end. Setting it clamps to 0...1 and samples nothing.
    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float factor);
    Direction direction();

    // Set the direction, enable the tween and advance it at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, sampled at once; the delay applies again.
    void ResetToBeginning();
    // Reverses the direction (forward from the start) and enables the tween.
    void Toggle();
    // Eases the factor (clamped to 0...1), applies the curve and writes the property.
    void Sample(float factor, bool isFinished);

    // Replace all finish callbacks by one; append one unless an equal one is there; remove one
    // (also from the callbacks being run).
    void SetOnFinished(const EventDelegate& callback);
    void SetOnFinished(EventDelegate::Callback callback) { SetOnFinished(EventDelegate(std::move(callback))); }
    void AddOnFinished(const EventDelegate& callback);
    void AddOnFinished(EventDelegate::Callback callback) { AddOnFinished(EventDelegate(std::move(callback))); }
    void RemoveOnFinished(const EventDelegate& callback);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The tween of class T on the object for a new run of `duration` seconds from its start: its
    // first tween of class T in group 0, else a new one. It is enabled; with a duration of 0 or less it
    // is sampled at its end at once and disabled.
    template <class T>
        requires std::derived_from<T, UITweener>
    static T* Begin(engine::SceneObject& object, float duration) {
        T* tween = object.GetComponent<T>();
        if (tween && tween->tweenGroup != 0) {
            tween = nullptr;
            for (T* candidate : object.GetComponents<T>()) {
                if (candidate->tweenGroup == 0) {
                    tween = candidate;
                    break;
                }
            }
        }
        if (!tween) tween = object.AddComponent<T>();
        tween->Restart(duration);
        return tween;
    }

    // Does nothing: the set-up of a typed start that needs none.
    struct NoSetUp {
        void operator()(const UITweener&) const {}
    };

    // Begin<T> for a run from the property's current value to `to`; setUp sets what else the run
    // needs before a run of no length ends at once.
    template <class T, class To, class SetUp = NoSetUp>
        requires std::derived_from<T, UITweener>
    static T* BeginTo(engine::SceneObject& object, float duration, const To& to, SetUp setUp = {}) {
        T* tween = Begin<T>(object, duration);
        return StartRun(tween, tween->value(), to, setUp);
    }

    // Begin<T> for a run from `from` to `to`; setUp as for BeginTo.
    template <class T, class From, class To, class SetUp = NoSetUp>
        requires std::derived_from<T, UITweener>
    static T* BeginFromTo(engine::SceneObject& object, float duration, const From& from, const To& to,
                          SetUp setUp = {}) {
        return StartRun(Begin<T>(object, duration), from, to, setUp);
    }

protected:
    // Writes the property for an eased factor (which may leave 0...1 for overshooting eases).
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // A run of no length ends at once (BeginTo and BeginFromTo call it after setting from and to).
    void FinishBeginAtOnce();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    template <class T, class From, class To, class SetUp>
    static T* StartRun(T* tween, const From& from, const To& to, SetUp& setUp) {
        tween->from = from;
        tween->to = to;
        setUp(*tween);
        tween->FinishBeginAtOnce();
        return tween;
    }

    void Restart(float duration);
    void Advance();
    void Finish();
    void RunFinishCallbacks();

    bool mStarted = false;
    double mStartTime = 0;  // the clock at which sampling begins
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    std::optional<std::vector<EventDelegate>> mTemp;
};
