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

}  // namespace engine::render
