#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRef.h"

namespace engine {

// Handle to a sequence (made by Tweens::NewSequence): tweens, pauses and callbacks played one after
// another, in scaled or unscaled time as the sequence says. Build it before its first update:
//   Tweens::NewSequence().Append(fadeIn).AppendInterval(1.2f).Append(fadeOut).AppendCallback(hide);
// Appending once it has started throws std::logic_error, as does appending a tween that has started
// or is in a sequence already; a tween with endless loops throws std::invalid_argument. Appending to
// a sequence that is done does nothing.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(TweenId id) : TweenControls(id) {}
};

}  // namespace engine
