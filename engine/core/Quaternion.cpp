/*
 * Converts between Euler angles and quaternions, and composes and blends rotations. FromEuler
 * multiplies three single-axis rotations, and ToEuler reads the angles back from entries of the
 * equivalent matrix.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

Quaternion AboutAxis(int axis, float degrees) {
    // A quaternion holds half the angle: 90 degrees gives sine and cosine of 45, both about
    // 0.7071.
    float half = degrees / kDegrees * 0.5f;
    Quaternion q{0, 0, 0, std::cos(half)};
    float s = std::sin(half);
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = s;
    return q;
}

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0 to
    // stay in range; -90 simply becomes 270.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::FromEuler(Vec3 degrees) {
    return AboutAxis(1, degrees.y) * AboutAxis(0, degrees.x) * AboutAxis(2, degrees.z);
}

Vec3 Quaternion::ToEuler() const {
    // The matrix entries that the y·x·z order leaves readable: row 1 gives x and z, column 2 gives y.
    float m12 = 2 * (y * z - w * x);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m02 = 2 * (x * z + w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    // Rounding can push the value just past 1, where asin would return NaN.
    float sinX = std::clamp(-m12, -1.0f, 1.0f);
    Vec3 e;
    e.x = std::asin(sinX) * kDegrees;
    // The limit lies at about 89.2 degrees; beyond it the atan2 arguments used here shrink towards
    // zero and lose their meaning.
    if (std::fabs(sinX) < 0.9999f) {
        e.y = std::atan2(m02, m22) * kDegrees;
        e.z = std::atan2(m10, m11) * kDegrees;
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        float m00 = 1 - 2 * (y * y + z * z);
        float m20 = 2 * (x * z - w * y);
        e.y = std::atan2(-m20, m00) * kDegrees;
        e.z = 0;
    }
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosine = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negation are the same rotation, so flipping one picks the shorter way
    // round.
    if (cosine < 0) {
        to = {-to.x, -to.y, -to.z, -to.w};
        cosine = -cosine;
    }
    float a = 1 - t;
    float b = t;
    // For nearly equal rotations the sine approaches zero, so the plain linear weights stay and
    // the normalization below corrects the length.
    if (cosine < 0.9995f) {
        float angle = std::acos(cosine);
        float s = std::sin(angle);
        a = std::sin((1 - t) * angle) / s;
        b = std::sin(t * angle) / s;
    }
    Quaternion q{a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z, a * from.w + b * to.w};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 0 ? Quaternion{q.x / length, q.y / length, q.z / length, q.w / length} : Identity();
}

}  // namespace engine
