/*
 * Opens one face with FreeType and turns characters into coverage masks, line metrics and kerning,
 * all in pixels. Metrics and Render first go through SetSize, which leaves the face at that size
 * for later calls. Kerning works in font units and scales them itself, so it neither needs nor
 * changes the current size.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/FontError.h"

namespace engine::render {

// Each FontFace has a library of its own, so both handles live and die together.
struct FontFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

namespace {

// A slant of about 12 degrees, as 16.16 fixed point.
constexpr FT_Fixed kItalicShear = 0x0366A;

}  // namespace

// A destructor does not run for an object whose constructor threw, so each failing step releases
// by hand what the steps before it acquired.
FontFace::FontFace(const std::filesystem::path& file, int faceIndex) : file_(file), freeType_(new FreeType) {
    if (FT_Init_FreeType(&freeType_->library) != 0) {
        delete freeType_;
        throw FontError("FreeType cannot start");
    }
    if (FT_New_Face(freeType_->library, file.c_str(), faceIndex, &freeType_->face) != 0) {
        FT_Done_FreeType(freeType_->library);
        delete freeType_;
        throw FontError("The font \"" + file.string() + "\" cannot be opened");
    }
    FT_Select_Charmap(freeType_->face, FT_ENCODING_UNICODE);
}

FontFace::~FontFace() {
    // The face goes first: FT_Done_FreeType also destroys the faces still open, so the other order
    // would release it twice.
    FT_Done_Face(freeType_->face);
    FT_Done_FreeType(freeType_->library);
    delete freeType_;
}

void FontFace::SetSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // size_ starts at 0 and requests are raised to at least 1, so the first call does reach
    // FreeType.
    if (pixelSize == size_) return;
    FT_Set_Pixel_Sizes(freeType_->face, 0, static_cast<FT_UInt>(pixelSize));
    size_ = pixelSize;
}

LineMetrics FontFace::Metrics(int pixelSize) {
    SetSize(pixelSize);
    const FT_Size_Metrics& m = freeType_->face->size->metrics;
    // FreeType gives these in 1/64 pixel: an ascender of 832 becomes 13 pixels. The descender is
    // normally negative, below the baseline.
    return {static_cast<float>(m.ascender) / 64, static_cast<float>(m.descender) / 64,
            static_cast<float>(m.height) / 64};
}

Glyph FontFace::Render(char32_t codePoint, int pixelSize, GlyphStyle style) {
    SetSize(pixelSize);
    FT_Face face = freeType_->face;
    Glyph glyph;
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // A glyph that fails to load comes back with an empty mask and no advance.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    // The linear advance is 16.16 fixed point and unrounded, so fractions of a pixel survive into
    // the layout.
    glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (style.bold) {
            // The em height in 1/64 pixel over 24, but at least half a pixel. At 24 pixels, 1536 /
            // 24 = 64, one pixel; at 10 pixels, 640 / 24 = 26 is raised to 32. The advance grows
            // by as much, so bold letters do not close up.
            FT_Pos strength = std::max<FT_Pos>(FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24, 32);
            FT_Outline_Embolden(&slot->outline, strength);
            glyph.advance += static_cast<float>(strength) / 64;
        }
        if (style.italic) {
            FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    // When rendering fails the advance is already set, so the pen still moves.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.mask.width = static_cast<int>(bitmap.width);
    glyph.mask.height = static_cast<int>(bitmap.rows);
    glyph.mask.values.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
    // Copied row by row because the bitmap's pitch can differ from its width, while the mask has
    // no gaps between rows.
    for (unsigned row = 0; row < bitmap.rows; ++row)
        std::memcpy(glyph.mask.values.data() + static_cast<std::size_t>(row) * bitmap.width,
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
    return glyph;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = freeType_->face;
    // The first load call only asks for the table's length, the second reads it. A face without
    // the table stores an empty PairKerning, so the lookup is not repeated.
    if (!pairs_) {
        FT_ULong length = 0;
        std::vector<std::uint8_t> table;
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
            table.resize(length);
            if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) table.clear();
        }
        pairs_.emplace(std::move(table));
    }
    const FT_UInt first = FT_Get_Char_Index(face, left);
    const FT_UInt second = FT_Get_Char_Index(face, right);
    // Index 0 is the missing glyph, which takes no kerning.
    if (first == 0 || second == 0 || face->units_per_EM == 0) return 0;
    long units = 0;
    if (!pairs_->Empty()) {
        units = pairs_->Adjust(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
    } else if (FT_HAS_KERNING(face)) {
        FT_Vector delta{};
        if (FT_Get_Kerning(face, first, second, FT_KERNING_UNSCALED, &delta) == 0) units = delta.x;
    }
    // Font units to pixels: -100 units at 20 pixels in a face of 1000 units per em move the pen
    // back by 2.
    return static_cast<float>(units) * static_cast<float>(std::max(pixelSize, 1)) / static_cast<float>(face->units_per_EM);
}

}  // namespace engine::render
