#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Vec.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;
namespace gui {
class LayoutRect;
}

// Makes and kills the running engine's tweens. Every tween waits for its first update (the frame's
// tween step, after every OnAfterUpdate), reads its start value there and runs its start callback,
// then advances by the frame's scaled seconds (or unscaled ones, see SetUnscaled) along its ease
// (kDefaultEase unless set). A tween of length 0 completes at its first update; one made while the
// tweens update (in a tween callback) waits for the next frame's. A tween dies, without
// callbacks, when the object it animates (its target) is destroyed. Durations must be finite and at
// least 0 (std::invalid_argument otherwise); making a tween without a running engine throws
// std::logic_error.
class Tweens {
public:
    Tweens() = delete;

    // A value read through a getter and written through a setter; with a target, the tween dies with
    // that object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                    Object* target = nullptr);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                    Object* target = nullptr);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                    Object* target = nullptr);

    // Moves of a scene object's world position and of its local position.
    static Tween Move(SceneObject& object, Vec3 to, float duration);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float duration);
    // A move of a layout rectangle's anchored position; the tween dies with the rectangle.
    static Tween MoveAnchored(gui::LayoutRect& rect, Vec2 to, float duration);
    // A world move with `hops` hops (at least 1) rising `power` units above the straight path.
    static Tween Jump(SceneObject& object, Vec3 to, float power, int hops, float duration);
    // The local scale, to a scale or to the same factor on every axis.
    static Tween Scale(SceneObject& object, Vec3 to, float duration);
    static Tween Scale(SceneObject& object, float to, float duration);
    // An alpha of the target, read and written through the getter and setter; the value written is
    // kept within 0...1 (overshooting eases).
    static Tween Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                      float to, float duration);

    static Sequence NewSequence();

    // Kills every tween and sequence that animates the target (sequences as a whole); with complete,
    // each first jumps to its end state and runs its remaining callbacks. Returns how many were killed.
    static int Kill(const Object& target, bool complete = false);
    // The same for every tween and sequence of the engine.
    static int KillAll(bool complete = false);
};

}  // namespace engine
