#pragma once

#include "engine/render/FrameBuffer.h"

namespace engine::render {

// Draws what the running engine shows over what a frame holds: the world's renderers through each
// camera and every canvas, in drawing order (DrawList). The frame stands for the whole screen, so it
// is expected to be the screen's size.
class SceneRenderer {
public:
    static void Render(FrameBuffer& frame);
};

}  // namespace engine::render
