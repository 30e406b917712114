#pragma once

#include <vector>

#include "engine/gui/Color.h"
#include "engine/gui/Text.h"
#include "engine/render/Glyph.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RichText.h"

namespace engine::render {

// Where one glyph of a laid-out text goes: its pen position on the baseline, in pixels from the top-left
// corner of the text's box (y downwards).
struct PlacedGlyph {
    const Glyph* glyph;
    float x;
    float baseline;
    gui::Color color;
};

// The box a text is laid out in, in pixels; whether lines wrap at its width, and whether lines that
// do not fit whole in its height are left out.
struct TextBox {
    float width = 0;
    float height = 0;
    gui::TextAlignment alignment = gui::TextAlignment::UpperLeft;
    bool wrap = true;
    bool truncate = false;
};

// Lays a styled text out in lines: a line break starts a new line; a line wider than the box breaks
// after its last space, or between CJK characters (not before closing punctuation), or, for a word
// wider than the box, inside it. Spaces at the end of a line hang past the edge. A box without width
// never wraps, nor does a box told not to. Lines that do not fit the box's height still show unless
// the box truncates. Only the first visibleLimit characters (all with -1; tags do not count) get
// glyphs.
class TextLayout {
public:
    // pixelsPerUnit turns the characters' sizes into pixel sizes.
    static std::vector<PlacedGlyph> Lay(const std::vector<StyledChar>& chars, float pixelsPerUnit, const TextBox& box,
                                        GlyphCache& glyphs, int visibleLimit);
    static int PixelSize(float size, float pixelsPerUnit);
    // The largest size from minSize to maxSize (in the text's units) at which the characters, laid
    // out at that size (tags' sizes scaled alike from baseSize), fit the box: no line past its width
    // when they do not wrap, no more height than it has. minSize when none fits.
    static int FitSize(const std::vector<StyledChar>& chars, float baseSize, float pixelsPerUnit, const TextBox& box,
                       GlyphCache& glyphs, int minSize, int maxSize);
    // The characters at another size, tags' sizes scaled alike.
    static std::vector<StyledChar> Scaled(std::vector<StyledChar> chars, float baseSize, float size);
};

}  // namespace engine::render
