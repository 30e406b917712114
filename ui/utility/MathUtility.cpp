/*
 * Provides timed blends and capped angle steps. The UniformLerp overloads share Advance, which
 * moves the caller's timer on and turns it into a fraction for blending the components. No state
 * is kept here: the caller owns the timer, sets it to 0 before a new blend, and keeps from and to
 * fixed during one for the pace to be uniform.
 */
#include "ui/utility/MathUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace OrloUtility {
namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// The signed difference from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its first operand, so a negative remainder is lifted by 360 first.
    // From 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0) delta += 360;
    return delta > 180 ? delta - 360 : delta;
}

float StepAngle(float from, float to, float maxDelta) {
    const float delta = DeltaAngle(from, to);
    // Within reach, to is returned exactly as given. Otherwise the result is not wrapped to one
    // turn: from 350 towards 10 with a maxDelta of 15 gives 365.
    if (-maxDelta < delta && delta < maxDelta) return to;
    const float target = from + delta;
    return std::fabs(target - from) <= maxDelta ? target : from + std::copysign(maxDelta, target - from);
}

}  // namespace

// The timer itself is not clamped and keeps growing after the blend ends. With a time of 2 and the
// timer at 0.5, a frame of 0.1 s gives 0.6 / 2 = 0.3.
float MathUtility::Advance(float& timer, float time) {
    timer += engine::Time::DeltaTime();
    // Without a duration there is nothing to wait for; timer / 0 would give NaN or infinity.
    return time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f;
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    return Lerp(from, to, Advance(timer, time));
}

engine::Vec3 MathUtility::UniformLerp(engine::Vec3 from, engine::Vec3 to, float& timer, float time) {
    // Called once for all three components; a call for each would advance the timer three times a
    // frame.
    const float t = Advance(timer, time);
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

engine::Quaternion MathUtility::UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer, float time) {
    const float t = Advance(timer, time);
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way round, so the target's sign is flipped.
    if (from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0) to = {-to.x, -to.y, -to.z, -to.w};
    engine::Quaternion q{Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t), Lerp(from.w, to.w, t)};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The length is 0 when the blend cancels out, as with all-zero inputs; the identity avoids
    // dividing by it.
    return length > 0 ? engine::Quaternion{q.x / length, q.y / length, q.z / length, q.w / length}
                      : engine::Quaternion::Identity();
}

engine::Vec3 MathUtility::MoveTowardsAngle(engine::Vec3 from, engine::Vec3 to, float t) {
    return {StepAngle(from.x, to.x, t), StepAngle(from.y, to.y, t),
            StepAngle(from.z, to.z, t)};
}

}  // namespace OrloUtility
