/*
 * Draws one item of a draw list into the frame. Paint maps the graphic's local space to the frame,
 * then either clears a mask's stencil bit, paints a text from cached glyph layouts, or paints a
 * mesh. The mesh path looks for shortcuts first, whole tiled blocks and upright rectangles, and
 * falls back to triangles. The item's clip and alpha and the material's look accompany every
 * colour draw.
 */
#include "engine/render/GraphicPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/gui/Image.h"
#include "engine/gui/Material.h"
#include "engine/gui/MeshModifier.h"
#include "engine/gui/RawImage.h"
#include "engine/gui/Text.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameMapping.h"
#include "engine/render/MaterialLook.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PremultipliedTextures.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"

namespace engine::render {

namespace {

// What a graphic's mesh samples: an image's sprite (a placeholder for one without pixels), a raw
// image's texture, nothing for other graphics; and whether its coordinates wrap around it.
struct Picture {
    std::shared_ptr<const gui::Texture> texture;
    // Empty when no part of the texture is singled out, as for raw images and placeholders.
    PixelRect texels;
    bool repeat = false;
    const gui::Image* image = nullptr;  // the graphic, when it is an image
};

bool Inside01(gui::Rect uv) { return uv.XMin() >= 0 && uv.YMin() >= 0 && uv.XMax() <= 1 && uv.YMax() <= 1; }

// An image without a sprite still reports itself, only without a texture. A raw image repeats just
// when its coordinates leave the range 0 to 1. Sprite edges are rounded to whole texels.
Picture PictureOf(const gui::Graphic& graphic) {
    if (const auto* image = dynamic_cast<const gui::Image*>(&graphic)) {
        const std::shared_ptr<gui::Sprite>& sprite = image->GetSprite();
        if (!sprite) return {{}, {}, false, image};
        if (!sprite->GetTexture()) return {PlaceholderArt::For(*sprite), {}, false, image};
        gui::Rect r = sprite->PixelRect();
        auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
        return {sprite->GetTexture(), {whole(r.XMin()), whole(r.YMin()), whole(r.XMax()), whole(r.YMax())}, false, image};
    }
    if (const auto* raw = dynamic_cast<const gui::RawImage*>(&graphic))
        return {raw->GetTexture(), {}, !Inside01(raw->UvRect())};
    return {};
}

// How far from a whole number a pixel or texel position may be and still count as one.
constexpr float kWholeTolerance = 1e-3f;

// Only the alpha is scaled; the colour channels stay as they are.
gui::Color Faded(gui::Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Corners a b c d of a rectangle with sides along the frame's axes (a b and c d upright), of one
// colour, whose texture coordinates follow x along its width and y along its height.
bool IsUprightRect(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterVertex& d) {
    // Comparisons are exact, so a slight rotation falls back to triangles. With a (0, 10), b (0,
    // 0), c (20, 0) and d (20, 10) the positions pass; a mirrored texture passes too, since only
    // equality along each side counts.
    return a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y && a.u == b.u && c.u == d.u && a.v == d.v &&
           b.v == c.v && a.color == b.color && a.color == c.color && a.color == d.color;
}

}  // namespace

void GraphicPainter::Paint(const DrawItem& item, const gui::Camera* camera) {
    // Nothing could show, so the mapping, material and mesh are not even asked for.
    if (item.clip.Empty() || item.alpha <= 0) return;
    gui::Graphic& graphic = *item.graphic;
    FrameMapping map = FrameMapping::Of(graphic.Owner(), camera, frame_.Height());
    // Handled before the material is looked up: an unmask item touches the stencil and no colour.
    if (item.unmask) {
        ClearMask(graphic, map, item);
        return;
    }
    MaterialLook look = MaterialLook::Of(graphic.MaterialForRendering(item.stencilDepth).get());
    if (auto* text = dynamic_cast<gui::Text*>(&graphic)) {
        PaintText(*text, map, item, look);
    } else {
        PaintMesh(graphic, map, item, look);
    }
}

// For a text the whole clip is cleared, as its glyph quads are not in a mesh here; other graphics
// narrow the clip to the bounds of their mapped vertices.
void GraphicPainter::ClearMask(gui::Graphic& graphic, const FrameMapping& map, const DrawItem& item) {
    // Only this mask set its bit, and only where its graphic drew: clearing the bit over the
    // graphic's bounds does what drawing it again with its clear material would, far faster.
    PixelRect bounds = item.clip;
    if (!dynamic_cast<gui::Text*>(&graphic)) {
        // The bounds start inside out, so a mesh without vertices leaves minX above maxX and
        // returns below.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const gui::UiVertex& v : graphic.Mesh().Vertices()) {
            Vec2 p = map(v.position);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        if (minX > maxX) return;
        // The clamp keeps the value within int before the cast, which cuts towards zero. The
        // margins make up for that: 3.7 to 9.2 becomes 2 to 11, and a left edge of -3.5 becomes
        // -4.
        auto edge = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
        bounds = bounds.Intersect({edge(minX) - 1, edge(minY) - 1, edge(maxX) + 2, edge(maxY) + 2});
    }
    // The bit is chosen by the masks above this one: none gives 1, one more shifts it left once.
    // The cap keeps deeper masks on the last bit.
    int depth = std::min(item.stencilDepth, gui::StencilSettings::kMaxDepth - 1);
    rasterizer_.ClearStencilBits(bounds, static_cast<std::uint8_t>(1u << depth));
}

void GraphicPainter::PaintMesh(gui::Graphic& graphic, const FrameMapping& map, const DrawItem& item,
                               const MaterialLook& look) {
    const gui::MeshBuilder& mesh = graphic.Mesh();
    Picture picture = PictureOf(graphic);
    // A look that moves the texture can push coordinates past the edge, so it turns repeating on
    // even for a sprite.
    RasterState state{item.clip, PremultipliedTextures::View(picture.texture), nullptr, look.grey, picture.texels,
                      picture.repeat || look.movesTexture, look.opaque, look.Stencil()};
    // When PaintRepeated returns false it has drawn nothing, so the mesh below can paint the whole
    // image without doubling any part.
    if (picture.image && picture.image->Type() == gui::ImageType::Tiled && !look.movesTexture &&
        PaintRepeated(*picture.image, map, item, state))
        return;
    const std::vector<gui::UiVertex>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    // Turns a mesh vertex into a frame vertex: position through the map, coordinates through the
    // material's look, colour faded by the canvas groups.
    auto corner = [&](std::uint32_t index) {
        const gui::UiVertex& v = vertices[index];
        Vec2 p = map(v.position);
        Vec2 uv = look.Uv(v.uv0);
        return RasterVertex{p.x, p.y, uv.x, uv.y, Faded(gui::ToColor(v.color), item.alpha)};
    };
    // Three indices make a triangle; one or two left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const RasterVertex a = corner(indices[i]);
        const RasterVertex b = corner(indices[i + 1]);
        const RasterVertex c = corner(indices[i + 2]);
        // A quad as images build them (a b c, then c d a), upright on the frame, is one rectangle.
        if (i + 5 < indices.size() && indices[i + 3] == indices[i + 2] && indices[i + 5] == indices[i]) {
            // With the indices 0 1 2 2 3 0, the fourth corner is the 3 at i + 4.
            const RasterVertex d = corner(indices[i + 4]);
            if (IsUprightRect(a, b, c, d)) {
                rasterizer_.DrawRect(a, b, c, d, state);
                // Together with the loop's own step this passes all six indices of the quad.
                i += 3;
                continue;
            }
        }
        // Reached also by the first half of a quad that is not upright; its second half follows in
        // the next round.
        rasterizer_.DrawTriangle(a, b, c, state);
    }
}

// Draws a tiled image as blocks of repeated texels instead of one quad per tile. It applies only
// when every value falls on whole pixels and texels, and returns false otherwise.
bool GraphicPainter::PaintRepeated(const gui::Image& image, const FrameMapping& map, const DrawItem& item,
                                   const RasterState& state) {
    // Anything that moves a vertex or a texture coordinate off the grid draws through the mesh.
    if (!image.GetSprite() || state.texture.Empty() || image.GetComponent<gui::MeshModifier>()) return false;
    // One local unit must be exactly one pixel, without rotation. yy is -1 because frame y grows
    // downwards.
    if (map.projected || map.xx != 1 || map.yy != -1 || map.xy != 0 || map.yx != 0) return false;
    struct Block {
        PixelRect area;
        PixelRect texels;
    };
    // Parts are collected here and drawn after the loop, so a part that fails a check leaves the
    // frame untouched. More than nine parts with an area would need a larger array.
    std::array<Block, 9> blocks;
    std::size_t count = 0;
    const float width = static_cast<float>(state.texture.width);
    const float height = static_cast<float>(state.texture.height);
    for (const gui::Image::TiledPart& part : image.TiledParts()) {
        // Written as a negation so that a NaN size is skipped as well as an empty cell.
        if (!(part.cell.width > 0 && part.cell.height > 0)) continue;
        Vec2 topLeft = map(Vec2{part.cell.XMin(), part.cell.YMax()});
        Vec2 bottomRight = map(Vec2{part.cell.XMax(), part.cell.YMin()});
        float values[] = {topLeft.x,
                          topLeft.y,
                          bottomRight.x,
                          bottomRight.y,
                          part.uv.XMin() * width,
                          part.uv.YMin() * height,
                          part.uv.width * width,
                          part.uv.height * height};
        // In the order of values: 0 to 3 are the cell's edges on the frame, 4 and 5 the first
        // texel, 6 and 7 the size in texels.
        int whole[8];
        for (int i = 0; i < 8; ++i) {
            // The negated comparison also turns away NaN, and the limit keeps lround within int.
            if (!(std::abs(values[i]) < 1e6f) || std::abs(values[i] - std::round(values[i])) > kWholeTolerance)
                return false;
            whole[i] = static_cast<int>(std::lround(values[i]));
        }
        // A tile the size of its texels, texel for pixel.
        if (std::abs(part.tile.x - static_cast<float>(whole[6])) > kWholeTolerance ||
            std::abs(part.tile.y - static_cast<float>(whole[7])) > kWholeTolerance || whole[6] <= 0 || whole[7] <= 0)
            return false;
        // In a texture 128 wide, coordinates starting at 0.25 and spanning 0.5 give the texels 32
        // to 96.
        PixelRect texels{whole[4], whole[5], whole[4] + whole[6], whole[5] + whole[7]};
        // The intersection equals the block only when the block lies wholly inside the sprite, so
        // repeating it cannot pick up neighbouring sprites.
        if (!state.texels.Empty() && !(texels.Intersect(state.texels) == texels)) return false;
        blocks[count++] = {{whole[0], whole[1], whole[2], whole[3]}, texels};
    }
    // Going through Color32 rounds the colour before it is faded, the order in which the mesh path
    // treats its vertex colours.
    gui::Color color = Faded(gui::ToColor(gui::ToColor32(image.GetColor())), item.alpha);
    RasterState blockState = state;
    for (std::size_t i = 0; i < count; ++i) {
        blockState.texels = blocks[i].texels;
        rasterizer_.DrawRepeated(blocks[i].area, color, blockState);
    }
    return true;
}

// Lays the text out in frame pixels from the rectangle's top-left corner, y downwards, then copies
// the masks straight onto an upright frame or draws them as quads through the map.
void GraphicPainter::PaintText(gui::Text& text, const FrameMapping& map, const DrawItem& item,
                               const MaterialLook& look) {
    const bool grey = look.grey;
    if (text.Content().empty()) return;
    GlyphCache* glyphs = Fonts::GlyphsFor(text.GetFont().get());
    if (!glyphs) return;
    float scale = map.VerticalScale();
    // A text flattened to no height has nothing to draw, and the layout and the quads below divide
    // by or multiply with this scale.
    if (!(scale > 0)) return;
    gui::Rect rect = text.LocalRect();
    // The box is in pixels: a rectangle 100 units wide at scale 2 wraps at 200.
    TextBox box{rect.width * scale, rect.height * scale, text.Alignment(),
                text.GetHorizontalOverflow() == gui::HorizontalOverflow::Wrap,
                text.GetVerticalOverflow() == gui::VerticalOverflow::Truncate};
    const std::vector<PlacedGlyph>& placed =
        TextLayoutCache::Get(text, Faded(text.GetColor(), item.alpha), scale, box, *glyphs);
    Vec2 topLeft = map(Vec2{rect.XMin(), rect.YMax()});
    if (map.IsUpright(scale)) {
        for (const PlacedGlyph& p : placed) {
            // The pen is rounded before the whole-pixel bearing is added: 10.3 + 5.4 gives 16, and
            // a left of 1 puts the mask at 17. Top counts upwards, so it is subtracted: baseline
            // 20 with top 12 starts at row 8.
            int x = static_cast<int>(std::lround(topLeft.x + p.x)) + p.glyph->left;
            int y = static_cast<int>(std::lround(topLeft.y + p.baseline)) - p.glyph->top;
            rasterizer_.BlitMask(p.glyph->mask, x, y, p.color, item.clip, grey, look.Stencil());
        }
        return;
    }
    // Turned or stretched: each glyph's mask is drawn as a quad through the mapping.
    auto toFrame = [&](float px, float py) { return map(Vec2{rect.XMin() + px / scale, rect.YMax() - py / scale}); };
    for (const PlacedGlyph& p : placed) {
        const CoverageMask& mask = p.glyph->mask;
        // Spaces, for example, have no pixels; their advance is already part of the positions.
        if (mask.Empty()) continue;
        // Rounded in layout pixels, before the map turns or stretches them, so the spacing between
        // letters does not depend on the angle.
        float left = std::round(p.x) + static_cast<float>(p.glyph->left);
        float top = std::round(p.baseline) - static_cast<float>(p.glyph->top);
        float right = left + static_cast<float>(mask.width);
        float bottom = top + static_cast<float>(mask.height);
        auto vertex = [&](float px, float py, float u, float v) {
            Vec2 f = toFrame(px, py);
            return RasterVertex{f.x, f.y, u, v, p.color};
        };
        // The coordinates 0 to 1 span the glyph's whole mask, with v running down from its top
        // row.
        RasterVertex tl = vertex(left, top, 0, 0);
        RasterVertex tr = vertex(right, top, 1, 0);
        RasterVertex br = vertex(right, bottom, 1, 1);
        RasterVertex bl = vertex(left, bottom, 0, 1);
        RasterState state{item.clip, {}, &mask, grey, {}, false, false, look.Stencil()};
        // Both triangles use the same tl and br vertices, so the shared diagonal has identical
        // ends.
        rasterizer_.DrawTriangle(tl, tr, br, state);
        rasterizer_.DrawTriangle(br, bl, tl, state);
    }
}

}  // namespace engine::render
