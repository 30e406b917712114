#pragma once

#include "engine/render/CoverageMask.h"

namespace engine::render {

// A rendered glyph: its coverage, where the mask's top-left pixel sits relative to the pen on the
// baseline (left to the right, top upwards, in whole pixels), and how far the pen moves after it.
struct Glyph {
    CoverageMask mask;
    int left = 0;
    int top = 0;
    float advance = 0;
};

// A face's vertical measures at one pixel size, in pixels: above the baseline, below it (negative),
// and from one baseline to the next.
struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

}  // namespace engine::render
