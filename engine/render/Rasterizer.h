#pragma once

#include "engine/gui/Color.h"
#include "engine/gui/StencilSettings.h"
#include "engine/render/CoverageMask.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/TexelView.h"

namespace engine::render {

// A corner of a triangle as the rasterizer takes it: a point of the frame in pixels (x to the right,
// y downwards, pixel centres at half units), texture coordinates, and a straight-alpha colour.
struct RasterVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    gui::Color color = gui::Color::White();
};

// How a triangle is filled. Without a texture or a mask it is filled with its vertex colours; a
// texture (v = 0 its bottom row) or a coverage mask (v = 0 its top row) is sampled bilinearly,
// clamped at its edges, and multiplied by the colours. Sampling a texture stays inside its texel
// block when one is given (columns x0..x1, rows y0..y1 counted from the bottom), so a sprite of an
// atlas never picks up its neighbours. Grey draws the result's luminance. Repeat wraps texture
// coordinates around the texel block instead of clamping them. Opaque replaces the pixels without
// blending. A stencil test draws only the pixels whose stencil value (the frame's stencil plane)
// passes it, and changes the stencil value where it draws with any opacity.
struct RasterState {
    PixelRect clip;
    TexelView texture;
    const CoverageMask* mask = nullptr;
    bool grey = false;
    PixelRect texels;
    bool repeat = false;
    bool opaque = false;
    const gui::StencilSettings* stencil = nullptr;
};

// Draws into a frame with straight alpha over what is there. A pixel belongs to a triangle when its
// centre lies inside; centres on an edge go to the triangle on its left or top, so triangles that
// share an edge neither overlap nor leave a gap, whatever their winding.
class Rasterizer {
public:
    explicit Rasterizer(FrameBuffer& frame) : frame_(frame) {}

    PixelRect Bounds() const { return {0, 0, frame_.Width(), frame_.Height()}; }
    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state);
    // The two triangles a b c and c d a of an upright rectangle whose attributes vary alike over both
    // (one colour; texture coordinates that follow x and y): the same pixels, one span a row.
    void DrawRect(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterVertex& d,
                  const RasterState& state);
    // The state's block of texels repeated over an area of the frame, texel for pixel, in one colour:
    // the block's bottom-left texel at the area's bottom-left pixel, then again every block's width
    // to the right and every block's height upwards. What a tiled image on whole pixels at its
    // texture's own size draws tile by tile, without a quad per tile.
    void DrawRepeated(const PixelRect& area, gui::Color color, const RasterState& state);
    // Clears stencil bits over a block of pixels: how a mask takes its shape out again, since only it
    // set its bit there.
    void ClearStencilBits(const PixelRect& area, std::uint8_t bits);
    // A mask placed with its top-left pixel at (x, y), in one colour: the fast path of upright text.
    void BlitMask(const CoverageMask& mask, int x, int y, gui::Color color, const PixelRect& clip, bool grey,
                  const gui::StencilSettings* stencil = nullptr);

private:
    FrameBuffer& frame_;
};

}  // namespace engine::render
