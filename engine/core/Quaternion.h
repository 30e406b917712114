#pragma once

#include "engine/core/Vec.h"

namespace engine {

// A rotation as a unit quaternion, for composing and blending the Euler angles that transforms
// hold. Euler angles are degrees applied about z, then x, then y (as Transform applies them).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion FromEuler(Vec3 degrees);
    // Angles that give this rotation, each in [0, 360).
    Vec3 ToEuler() const;

    // a then b applied in a's frame: rotating by (a * b) is rotating by b, then by a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    // The shortest-arc blend, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
};

}  // namespace engine
