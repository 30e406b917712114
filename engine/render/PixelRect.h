#pragma once

#include <algorithm>

namespace engine::render {

// A block of whole pixels of a frame: columns [x0, x1) and rows [y0, y1), row 0 at the top.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& other) const {
        return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;

};

}  // namespace engine::render
