#pragma once

namespace engine {

// The curves a tween can follow from its start (progress 0) to its end (progress 1).
enum class Ease {
    OutQuad,  // slows down towards the end; the default
    Linear,   // constant speed
    InBack,   // backs away from the end a little, then accelerates into it
    Flash,    // darts off at once and settles on the end (exponential)
};

// What a tween follows unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress of a linear progress in 0...1; exactly 0 at 0 and exactly 1 at 1.
float EaseProgress(Ease ease, float t);

}  // namespace engine
