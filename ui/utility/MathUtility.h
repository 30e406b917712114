#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vec.h"

namespace OrloUtility {

// Interpolation at a uniform pace and angle steps.
class MathUtility {
public:
    MathUtility() = delete;

    // Adds the frame's scaled duration to timer, then blends from `from` to `to` by timer / time,
    // clamped to [0, 1]. Called once a frame with the same timer, it reaches `to` after `time`
    // seconds at a uniform pace; a time of 0 or less gives `to` at once.
    static float UniformLerp(float from, float to, float& timer, float time);
    static engine::Vec3 UniformLerp(engine::Vec3 from, engine::Vec3 to, float& timer, float time);
    // For rotations, a normalised blend along the shorter arc.
    static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer, float time);

    // Per component, the angle `from` moved towards `to` by at most t degrees along the shorter arc.
    static engine::Vec3 MoveTowardsAngle(engine::Vec3 from, engine::Vec3 to, float t);

private:
    static float Advance(float& timer, float time);
};

}  // namespace OrloUtility
