#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {

// How much of each pixel a shape covers (0 none, 255 all), the top row first: a rendered glyph.
struct CoverageMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine::render
