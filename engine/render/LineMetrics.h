#pragma once

namespace engine::render {

// A face's vertical measures at one pixel size, in pixels: above the baseline, below it (negative),
// and from one baseline to the next.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

}  // namespace engine::render
