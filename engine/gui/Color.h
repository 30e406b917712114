#pragma once

#include <cmath>
#include <cstdint>

namespace engine::gui {

// A colour of four floats, nominally in [0, 1].
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// Linear blend with t clamped to [0, 1].
inline Color Lerp(Color from, Color to, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A colour of four bytes, as vertices and pixels carry it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

inline std::uint8_t ToByte(float channel) {
    float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}
inline Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
inline Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine::gui
