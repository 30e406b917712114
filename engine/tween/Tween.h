#pragma once

#include "engine/core/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopMode.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class TimedTween;

// Handle to a tween of one value (made by Tweens). Settings chain:
//   Tweens::MoveLocal(panel, {0, -height, 0}, 0.2f).SetRelative().SetEase(Ease::InBack);
// Change the start and end (SetRelative, From) before the tween's first update.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // count: cycles (1 or more) or kEndlessLoops; throws std::invalid_argument otherwise.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // The end value becomes an offset from the value the tween starts at. Throws std::logic_error
    // once the tween has started.
    Tween& SetRelative(bool relative = true);
    // Starts from the given value instead of the current one, writing it at once:
    //   Tweens::MoveLocal(dialog, home, 0.2f).From(Vec3{home.x, 1500, home.z});  // slides in from above
    // The value's type must be the tween's (std::invalid_argument otherwise); std::logic_error once
    // the tween has started.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);

private:
    friend class Tweens;
    explicit Tween(TweenId id) : TweenControls(id) {}

    TimedTween* LiveTimed() const;
    template <class T>
    Tween& FromValue(T value);
};

}  // namespace engine
