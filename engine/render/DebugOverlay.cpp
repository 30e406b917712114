/*
 * Paints the recorded elements of the immediate-mode GUI straight into a finished frame. Paint
 * goes through them in the order they were drawn, so later ones land on top; buttons first get
 * their box from FillBlock, then WriteText lays out the text and blits its glyph masks. Element
 * rectangles are used directly as frame pixels, with rows counted from the top.
 */
#include "engine/render/DebugOverlay.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextLayout.h"

namespace engine::render {

const Setting<bool> kDebugOverlaySetting{"debugOverlay", false};

namespace {

constexpr int kDefaultFontSize = 20;
constexpr gui::Color kButtonFill{0.15f, 0.15f, 0.18f, 0.85f};
constexpr gui::Color kButtonEdge{0.8f, 0.8f, 0.85f, 1};

PixelRect PixelsOf(const gui::Rect& rect) {
    // The clamp comes before the rounding because a float beyond int's range has no valid
    // conversion; 1e8 still fits.
    auto whole = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1e8f, 1e8f))); };
    return {whole(rect.XMin()), whole(rect.YMin()), whole(rect.XMax()), whole(rect.YMax())};
}

// Two triangles that share the diagonal from a to c make up the block; the clip lets it reach over
// the frame's edges without drawing there.
void FillBlock(Rasterizer& rasterizer, const PixelRect& block, gui::Color color) {
    RasterVertex a{static_cast<float>(block.x0), static_cast<float>(block.y0), 0, 0, color};
    RasterVertex b{static_cast<float>(block.x1), static_cast<float>(block.y0), 0, 0, color};
    RasterVertex c{static_cast<float>(block.x1), static_cast<float>(block.y1), 0, 0, color};
    RasterVertex d{static_cast<float>(block.x0), static_cast<float>(block.y1), 0, 0, color};
    RasterState state;
    state.clip = rasterizer.Bounds();
    rasterizer.DrawTriangle(a, b, c, state);
    rasterizer.DrawTriangle(c, d, a, state);
}

void WriteText(Rasterizer& rasterizer, GlyphCache& glyphs, const gui::GuiElement& element,
               gui::TextAlignment alignment) {
    // A style without a font size of its own, marked by 0 or less, gets the default.
    const float size = static_cast<float>(element.style.fontSize > 0 ? element.style.fontSize : kDefaultFontSize);
    std::vector<StyledChar> chars = RichText::Plain(element.text, element.style.textColor, size);
    TextBox box{element.rect.width, element.rect.height, alignment};
    PixelRect clip = PixelsOf(element.rect);
    for (const PlacedGlyph& p : TextLayout::Lay(chars, 1, box, glyphs, -1)) {
        // The pen position is rounded first and the glyph's whole-pixel offsets are added after,
        // so a glyph is not blurred between pixels. With rect.y 10, baseline 15.4 and top 12, the
        // mask starts at row 25 - 12 = 13.
        int x = static_cast<int>(std::lround(element.rect.x + p.x)) + p.glyph->left;
        int y = static_cast<int>(std::lround(element.rect.y + p.baseline)) - p.glyph->top;
        rasterizer.BlitMask(p.glyph->mask, x, y, p.color, clip, false);
    }
}

}  // namespace

void DebugOverlay::Paint(FrameBuffer& frame) {
    // The engine is checked first, so the setting is read only while one is running.
    if (!Engine::IsRunning() || !kDebugOverlaySetting.Get()) return;
    const std::vector<gui::GuiElement>& drawn = gui::ImmediateGui::Drawn();
    if (drawn.empty()) return;
    GlyphCache* glyphs = Fonts::GlyphsFor(nullptr);
    Rasterizer rasterizer(frame);
    for (const gui::GuiElement& element : drawn) {
        if (element.kind == gui::GuiElement::Kind::Button) {
            PixelRect box = PixelsOf(element.rect);
            FillBlock(rasterizer, box, kButtonEdge);
            // Shrinking the box by one pixel on each side leaves the block below visible as the
            // edge: columns 10 to 110 are filled from 11 to 109.
            FillBlock(rasterizer, {box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}, kButtonFill);
        }
        // Without a glyph cache the boxes are still drawn, only the text is left out.
        if (glyphs) {
            auto alignment = element.kind == gui::GuiElement::Kind::Button ? gui::TextAlignment::MiddleCenter
                                                                           : gui::TextAlignment::UpperLeft;
            WriteText(rasterizer, *glyphs, element, alignment);
        }
    }
}

}  // namespace engine::render
