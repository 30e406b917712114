#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Settings.h"
#include "engine/gui/Font.h"
#include "engine/render/GlyphCache.h"

namespace engine::render {

// The font file every text is drawn with.
extern const Setting<std::string> kFontFileSetting;

// The fonts of the game. Whatever font a text names ("Arial.ttf", a font resource), and a text without
// one, is drawn in one bundled CJK-capable face, so no named font is ever shipped: WenQuanYi Micro Hei
// from Debian's fonts-wqy-microhei unless the setting names another file. The face opens on first
// use; a face that cannot be opened is logged once and its texts are not drawn.
class Fonts {
public:
    static constexpr std::string_view kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font of that name: one object per name.
    static std::shared_ptr<gui::Font> Named(std::string_view name);
    // The glyphs of the face that draws the font (null: no font), or null when it cannot be opened.
    static GlyphCache* GlyphsFor(const gui::Font* font);
    // Between frames: lets the glyph caches that outgrew their budget start again, and reports that
    // as a rebuilt glyph texture of every font (gui::Font::TextureRebuilt).
    static void TrimGlyphs();
};

}  // namespace engine::render
