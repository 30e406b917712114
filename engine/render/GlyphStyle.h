#pragma once

namespace engine::render {

// The synthetic styles rich text asks of the one font face.
struct GlyphStyle {
    bool bold = false;
    bool italic = false;

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

}  // namespace engine::render
