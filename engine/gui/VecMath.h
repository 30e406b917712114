/*
 * Supplies a four-component vector and small inline vector and scalar helpers, all without state.
 */
#pragma once

#include <cmath>

#include "engine/core/Vec.h"

namespace engine::gui {

// Equality is exact per component, with no tolerance.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// Component-wise helpers the layout maths needs beyond the core vector operators.
inline Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8, past the end. Use Clamp01 first
// where that matters.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
// NaN fails both comparisons and comes back as NaN.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace engine::gui
