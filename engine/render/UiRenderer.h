#pragma once

#include "engine/render/FrameBuffer.h"

namespace engine::render {

// Draws the UI of the running engine over what a frame holds: every canvas in drawing order. The
// frame stands for the whole screen, so it is expected to be the screen's size.
class UiRenderer {
public:
    static void Render(FrameBuffer& frame);
};

}  // namespace engine::render
