#pragma once

#include <string_view>
#include <vector>

#include "engine/gui/Color.h"
#include "engine/render/GlyphStyle.h"

namespace engine::render {

// One character of a text with the look its rich-text tags give it.
struct StyledChar {
    char32_t codePoint;
    gui::Color color;
    float size;  // in the text's units
    GlyphStyle style;
};

// Reads the rich-text tags of a label: <color=red> or <color=#rrggbb[aa]> (also #rgb, #rgba, and the
// value in quotes) up to </color>, <b>…</b>, <i>…</i> and <size=N>…</size>. Tags nest; a tag that is
// malformed, unknown or closes nothing open shows as plain text. A tag's colour replaces the label's,
// keeping the label's alpha as a factor, so fading the label fades its coloured words too.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, gui::Color color, float size);
    // The characters of a text whose tags are not read.
    static std::vector<StyledChar> Plain(std::string_view text, gui::Color color, float size);
    // The colour of a tag value: a name of the common colour table or a hexadecimal code.
    static bool ParseColor(std::string_view value, gui::Color& color);
};

}  // namespace engine::render
