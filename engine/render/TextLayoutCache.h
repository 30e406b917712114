#pragma once

#include <vector>

#include "engine/gui/Color.h"
#include "engine/render/TextLayout.h"

namespace engine::gui {
class Text;
}

namespace engine::render {

class GlyphCache;

// Texts laid out in earlier frames (at their best-fit size when they ask for one), kept per text
// until its content, colour, size, box, overflow, scale or visible part changes, or the glyphs it
// points at are rebuilt: an unchanged text is neither parsed nor laid out again, and allocates nothing.
class TextLayoutCache {
public:
    static const std::vector<PlacedGlyph>& Get(const gui::Text& text, gui::Color color, float scale, const TextBox& box,
                                               GlyphCache& glyphs);
    // Between frames: forgets the texts that are gone.
    static void Trim();
};

}  // namespace engine::render
