/*
 * Passes the settings of a tween handle on to the live timed tween behind it; on a handle without
 * one they do nothing and the chain carries on.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/PropertyTween.h"
#include "engine/tween/TimedTween.h"

namespace engine {

// Tween handles are only ever made for timed tweens.
TimedTween* Tween::LiveTimed() const { return static_cast<TimedTween*>(Live()); }

Tween& Tween::SetEase(Ease ease) {
    if (TimedTween* tween = LiveTimed()) tween->SetEase(ease);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
    if (TimedTween* tween = LiveTimed()) tween->SetLoops(count, mode);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TimedTween* tween = LiveTimed()) tween->SetRelative(relative);
    return *this;
}

// The overloads of From below choose T, which must match the tween exactly: From(float) on a Vec3
// tween finds no PropertyTween<float> and throws, leaving the tween unchanged.
template <class T>
Tween& Tween::FromValue(T value) {
    TimedTween* tween = LiveTimed();
    if (!tween) return *this;
    auto* property = dynamic_cast<PropertyTween<T>*>(tween);
    if (!property) throw std::invalid_argument("The from value is not of the tween's value type");
    property->SetFrom(value);
    return *this;
}

Tween& Tween::From(float value) { return FromValue(value); }
Tween& Tween::From(Vec2 value) { return FromValue(value); }
Tween& Tween::From(Vec3 value) { return FromValue(value); }

}  // namespace engine
