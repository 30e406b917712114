#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"

namespace engine::gui {
class Image;
class Text;
}

namespace engine::render {

struct FrameMapping;
struct MaterialLook;

// Draws the graphics of a draw list into a frame: a graphic's mesh (rebuilt first when it changed)
// with its picture (an image's sprite, a placeholder for a sprite without pixels, a raw image's
// texture; none for other graphics), a text's glyphs, each in the look of the material it renders
// with: greyscale, opaque, its stencil test and its main texture's offset and scale.
class GraphicPainter {
public:
    explicit GraphicPainter(FrameBuffer& frame) : frame_(frame), rasterizer_(frame) {}

    void Paint(const DrawItem& item, const gui::Camera* camera);

private:
    void ClearMask(gui::Graphic& graphic, const FrameMapping& map, const DrawItem& item);
    void PaintMesh(gui::Graphic& graphic, const FrameMapping& map, const DrawItem& item, const MaterialLook& look);
    // A tiled image on whole pixels at its texture's own size, each part one repeated block of
    // texels; false (nothing drawn) for any other.
    bool PaintRepeated(const gui::Image& image, const FrameMapping& map, const DrawItem& item, const RasterState& state);
    void PaintText(gui::Text& text, const FrameMapping& map, const DrawItem& item, const MaterialLook& look);

    FrameBuffer& frame_;
    Rasterizer rasterizer_;
};

}  // namespace engine::render
