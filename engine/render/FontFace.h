#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Glyph.h"
#include "engine/render/LineMetrics.h"
#include "engine/render/GlyphStyle.h"
#include "engine/render/PairKerning.h"

namespace engine::render {

// One face of a font file, opened with FreeType, rendering anti-aliased glyphs at whole pixel sizes.
// Hinting is off, so a glyph looks the same at every position and on every FreeType build.
class FontFace {
public:
    // Throws FontError when the file cannot be opened as a font.
    explicit FontFace(const std::filesystem::path& file, int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Sizes below 1 pixel are drawn at 1.
    LineMetrics Metrics(int pixelSize);
    // A character the face lacks renders as the face's missing-glyph shape.
    Glyph Render(char32_t codePoint, int pixelSize, GlyphStyle style);
    // How much the pen moves further (or back, when negative) between the two characters, from the
    // font's own kerning: its positioning table's pairs, or else its older kerning table.
    float Kerning(char32_t left, char32_t right, int pixelSize);

private:
    void SetSize(int pixelSize);

    std::filesystem::path file_;
    struct FreeType;
    FreeType* freeType_;
    int size_ = 0;
    // Read at the first kerning asked for.
    std::optional<PairKerning> pairs_;
};

}  // namespace engine::render
