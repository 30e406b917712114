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
}  // namespace engine::gui

namespace engine::render {

// One graphic to draw: the alpha of the canvas groups above it and the part of the frame its
// clipping scroll views leave it.
struct DrawItem {
    gui::Graphic* graphic;
    float alpha;
    PixelRect clip;
};

// The graphics of one canvas that sorts on its own (a root canvas, or a nested one overriding its
// sorting), in hierarchy order, nested canvases that do not override included.
struct CanvasBatch {
    gui::Canvas* canvas;
    const gui::Camera* camera;  // null: drawn over the screen after every camera
    std::vector<DrawItem> items;
};

// What a frame shows, in drawing order: the canvases seen through cameras by camera depth, then the
// overlay canvases; within each, by sorting layer, then sorting order, then hierarchy order. Only
// active objects with enabled components count; a disabled canvas hides everything beneath it; a
// world-space canvas needs its camera or a main camera.
class DrawList {
public:
    static std::vector<CanvasBatch> Collect(int frameWidth, int frameHeight);
};

}  // namespace engine::render
