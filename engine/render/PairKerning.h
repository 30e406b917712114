#pragma once

#include <cstdint>
#include <vector>

namespace engine::render {

// The pair adjustments of a font's glyph positioning table (its "kern" feature): how much closer or
// further apart two glyphs stand when one follows the other, in font units. Damaged or unknown parts
// of the table adjust nothing.
class PairKerning {
public:
    PairKerning() = default;
    // The raw bytes of the table; empty when the font has none.
    explicit PairKerning(std::vector<std::uint8_t> table);

    bool Empty() const { return subtables_.empty(); }
    // The change of the left glyph's advance when the right glyph follows it.
    int Adjust(std::uint16_t left, std::uint16_t right) const;

private:
    int AdjustIn(std::size_t subtable, std::uint16_t left, std::uint16_t right, bool& found) const;
    std::uint16_t U16(std::size_t at) const;
    std::uint32_t U32(std::size_t at) const;
    // The index of the glyph in a coverage table, or -1.
    int CoverageIndex(std::size_t coverage, std::uint16_t glyph) const;
    int ClassOf(std::size_t classDef, std::uint16_t glyph) const;

    std::vector<std::uint8_t> table_;
    // Where each pair positioning subtable starts, grouped by lookup: a lookup ends at the first of
    // its subtables that holds the pair.
    std::vector<std::vector<std::size_t>> subtables_;
};

}  // namespace engine::render
