#pragma once

#include "engine/render/FrameBuffer.h"

namespace engine::render {

// What the screen shows. Once enabled in an engine, the render phase of every frame draws the UI into
// a frame of the screen's size, over black; the window shows it and a screenshot saves it.
class ScreenFrame {
public:
    // Hooks into the running engine's render phase (once per engine) and registers the UI shaders.
    static void Enable();
    // Draws the current state now.
    static void Draw();
    // The last frame drawn; drawn now when none was since enabling.
    static const FrameBuffer& Last();
};

}  // namespace engine::render
