/*
 * Finds the kerning subtables of a raw positioning table once, at construction, and answers pair
 * queries from them later. The constructor goes from the "kern" features to their lookups and
 * keeps the start of each usable subtable; Adjust then asks AdjustIn about each lookup's subtables
 * in order. Offsets in the table are relative to the structure that holds them, so each is added
 * to that structure's start. Reads go through U16, which yields zero past the end, so a damaged
 * offset leads to zero counts and formats instead of an out-of-range access.
 */
#include "engine/render/PairKerning.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine::render {

namespace {

constexpr std::uint16_t kPairPositioning = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;

// The bytes of one value record of that format.
std::size_t ValueSize(std::uint16_t format) { return 2 * static_cast<std::size_t>(std::popcount(format & 0xFFu)); }

// Where the horizontal advance sits in a value record, or none.
int AdvanceAt(std::uint16_t format) {
    // Fields of a value record follow the order of their format bits, two bytes each, so the set
    // bits below this one give the offset. Format 0x0005 has one such bit, which puts the advance
    // at byte 2.
    if (!(format & kXAdvance)) return -1;
    return 2 * std::popcount(static_cast<unsigned>(format & (kXAdvance - 1)));
}

}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : table_(std::move(table)) {
    // Ten bytes reach through the feature and lookup list offsets at 6 and 8. On an early return
    // no subtables are kept, so Empty is true and Adjust gives 0.
    if (table_.size() < 10 || U16(0) != 1) return;
    const std::size_t features = U16(6);
    const std::size_t lookups = U16(8);
    std::vector<std::uint16_t> chosen;
    for (std::size_t i = 0, n = U16(features); i < n; ++i) {
        const std::size_t record = features + 2 + 6 * i;
        if (U32(record) != 0x6B65726Eu) continue;  // "kern"
        const std::size_t feature = features + U16(record + 4);
        for (std::size_t k = 0, count = U16(feature + 2); k < count; ++k) chosen.push_back(U16(feature + 4 + 2 * k));
    }
    // Several features, for example those of different scripts, can name the same lookup. Without
    // removing duplicates its adjustment would be added more than once; sorting also keeps the
    // lookups in table order.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const std::uint16_t index : chosen) {
        if (index >= U16(lookups)) continue;
        const std::size_t lookup = lookups + U16(lookups + 2 + 2 * static_cast<std::size_t>(index));
        const std::uint16_t type = U16(lookup);
        std::vector<std::size_t> starts;
        for (std::size_t k = 0, count = U16(lookup + 4); k < count; ++k) {
            std::size_t start = lookup + U16(lookup + 6 + 2 * k);
            // An extension subtable only wraps another one: it holds the real type at 2 and a
            // 32-bit offset, counted from the wrapper's own start, at 4.
            if (type == kExtension && U16(start + 2) == kPairPositioning) {
                start += U32(start + 4);
            } else if (type != kPairPositioning) {
                continue;
            }
            // Both pair formats read header fields up to byte 9, so a subtable that cannot hold
            // them is dropped.
            if (start + 10 <= table_.size()) starts.push_back(start);
        }
        if (!starts.empty()) subtables_.push_back(std::move(starts));
    }
}

std::uint16_t PairKerning::U16(std::size_t at) const {
    if (at + 2 > table_.size()) return 0;
    return static_cast<std::uint16_t>(table_[at] << 8 | table_[at + 1]);
}

std::uint32_t PairKerning::U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
}

// The index is the glyph's position among the covered glyphs. In format 2 each range stores the
// index of its first glyph: a range from 10 to 20 with start index 5 gives glyph 12 the index 7.
int PairKerning::CoverageIndex(std::size_t coverage, std::uint16_t glyph) const {
    const std::uint16_t format = U16(coverage);
    const std::size_t count = U16(coverage + 2);
    if (format == 1) {
        // Glyphs in ascending order.
        std::size_t low = 0, high = count;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const std::uint16_t here = U16(coverage + 4 + 2 * middle);
            if (here == glyph) return static_cast<int>(middle);
            if (here < glyph) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
    } else if (format == 2) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t range = coverage + 4 + 6 * i;
            if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4) + (glyph - U16(range));
        }
    }
    return -1;
}

// Glyphs that are not listed belong to class 0, which is a real class with its own row or column,
// not a failure.
int PairKerning::ClassOf(std::size_t classDef, std::uint16_t glyph) const {
    const std::uint16_t format = U16(classDef);
    if (format == 1) {
        const std::uint16_t first = U16(classDef + 2);
        if (glyph >= first && glyph - first < U16(classDef + 4)) return U16(classDef + 6 + 2 * static_cast<std::size_t>(glyph - first));
    } else if (format == 2) {
        for (std::size_t i = 0, count = U16(classDef + 2); i < count; ++i) {
            const std::size_t range = classDef + 4 + 6 * i;
            if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4);
        }
    }
    return 0;
}

// Sets found when this subtable settles the pair, even with an adjustment of 0, so that Adjust can
// tell a stored zero from a missing pair.
int PairKerning::AdjustIn(std::size_t at, std::uint16_t left, std::uint16_t right, bool& found) const {
    found = false;
    const int covered = CoverageIndex(at + U16(at + 2), left);
    if (covered < 0) return 0;
    const std::uint16_t first = U16(at + 4);
    const std::uint16_t second = U16(at + 6);
    const int advance = AdvanceAt(first);
    const std::size_t recordSize = ValueSize(first) + ValueSize(second);
    auto advanceAt = [&](std::size_t record) {
        // The stored value is signed: 0xFFCE means -50, which moves the glyphs closer.
        return advance < 0 ? 0 : static_cast<int>(static_cast<std::int16_t>(U16(record + static_cast<std::size_t>(advance))));
    };
    if (U16(at) == 1) {
        if (static_cast<std::size_t>(covered) >= U16(at + 8)) return 0;
        const std::size_t set = at + U16(at + 10 + 2 * static_cast<std::size_t>(covered));
        // Pairs in ascending order of their second glyph.
        std::size_t low = 0, high = U16(set);
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            // Each record is the second glyph's two bytes followed by both value records, so the
            // stride depends on the two formats.
            const std::size_t record = set + 2 + middle * (2 + recordSize);
            const std::uint16_t here = U16(record);
            if (here == right) {
                found = true;
                return advanceAt(record + 2);
            }
            if (here < right) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return 0;
    }
    if (U16(at) == 2) {
        const std::size_t classes1 = U16(at + 12);
        const std::size_t classes2 = U16(at + 14);
        const auto class1 = static_cast<std::size_t>(ClassOf(at + U16(at + 8), left));
        const auto class2 = static_cast<std::size_t>(ClassOf(at + U16(at + 10), right));
        if (class1 >= classes1 || class2 >= classes2) return 0;
        found = true;
        // The records form a table with a row for each left class. With 5 right classes, left
        // class 2 and right class 3 give record 2 * 5 + 3 = 13.
        return advanceAt(at + 16 + (class1 * classes2 + class2) * recordSize);
    }
    return 0;
}

int PairKerning::Adjust(std::uint16_t left, std::uint16_t right) const {
    int total = 0;
    for (const std::vector<std::size_t>& lookup : subtables_) {
        for (const std::size_t start : lookup) {
            bool found = false;
            total += AdjustIn(start, left, right, found);
            // Later subtables of the same lookup are skipped once the pair is found, but other
            // lookups still add their share.
            if (found) break;
        }
    }
    return total;
}

}  // namespace engine::render
