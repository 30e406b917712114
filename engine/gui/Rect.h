#pragma once

#include <string>

#include "engine/core/Vec.h"

namespace engine::gui {

// An axis-aligned rectangle: its bottom-left corner (x, y) and its size, y growing upwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included on the minimum side, excluded on the maximum side.
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }
    // Strict: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// "(x:0.00, y:0.00, width:1080.00, height:1820.00)": two decimals, "." whatever the locale.
std::string ToString(const Rect& rect);

}  // namespace engine::gui
