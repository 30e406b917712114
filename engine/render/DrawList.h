#pragma once

#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {
class SceneObject;
}
namespace engine::gui {
class Camera;
class Canvas;
class Graphic;
class Renderer;
}  // namespace engine::gui

namespace engine::render {

// One graphic to draw: the alpha of the canvas groups above it and the part of the frame the clip
// masks on its object and above it leave it. An unmask item draws a stencil mask's graphic again
// after everything beneath it, to take its shape out of the stencil.
struct DrawItem {
    gui::Graphic* graphic;
    float alpha;
    PixelRect clip;
    bool unmask = false;
    int stencilDepth = 0;  // the enabled stencil masks above the graphic's object
};

// One step of a frame: the graphics of a canvas that sorts on its own (a root canvas, or a nested one
// overriding its sorting) in hierarchy order, nested canvases that do not override included; or one
// renderer (a mesh or sprite in the world) seen through a camera.
struct DrawBatch {
    const gui::Camera* camera;  // null: drawn over the screen after every camera
    gui::Canvas* canvas;        // null for a renderer
    gui::Renderer* renderer;    // null for a canvas
    std::vector<DrawItem> items;
};

// What a frame shows, in drawing order: for each active camera by depth, the canvases it shows and
// the renderers (every camera sees every renderer), then the overlay canvases together with what
// the overlay cameras show; within each, by
// sorting layer, then sorting order, then hierarchy order. Only active objects with enabled
// components count; a disabled canvas hides everything beneath it; a world-space canvas needs its
// camera or a main camera.
class DrawList {
public:
    // The list stays valid until the next Collect; its storage is kept between frames.
    static const std::vector<const DrawBatch*>& Collect(int frameWidth, int frameHeight);
};

}  // namespace engine::render
