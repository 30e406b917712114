#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/PairKerning.h"

namespace {

using engine::render::PairKerning;
using Bytes = std::vector<std::uint8_t>;

// Writes big-endian words as font tables store them; offsets are filled in once their target is known.
struct Writer {
    Bytes bytes;
    std::size_t Here() const { return bytes.size(); }
    void Words(std::initializer_list<int> words) {
        for (int w : words) {
            bytes.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        }
    }
    void Append(const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    // Sets the word at `at` to the distance from `from` to here.
    void PointHere(std::size_t at, std::size_t from) {
        const std::size_t offset = Here() - from;
        bytes[at] = static_cast<std::uint8_t>(offset >> 8);
        bytes[at + 1] = static_cast<std::uint8_t>(offset & 0xFF);
    }
};

// A positioning table whose feature (the kerning one unless told otherwise) uses one lookup of the
// given type with the one subtable.
Bytes Table(int lookupType, const Bytes& subtable, int tagHigh = 0x6B65, int tagLow = 0x726E) {
    Writer w;
    w.Words({1, 0, 0, 10, 24});                   // version, script list, feature list at 10, lookups at 24
    w.Words({1, tagHigh, tagLow, 8, 0, 1, 0});     // one feature record, its table: lookup 0
    w.Words({1, 4});                               // lookup list: one lookup at 28
    w.Words({lookupType, 0, 1, 8});                // the lookup: one subtable at 36
    w.Append(subtable);
    return w.bytes;
}

constexpr int kXAdvance = 0x0004;

// Pairs listed glyph by glyph: 5 before 7 moves by -40, 5 before 9 by 25, 6 before 7 by -10.
Bytes PairList() {
    Writer w;
    w.Words({1, 0, kXAdvance, 0, 2, 0, 0});
    w.PointHere(2, 0);
    w.Words({1, 2, 5, 6});
    w.PointHere(10, 0);
    w.Words({2, 7, -40, 9, 25});
    w.PointHere(12, 0);
    w.Words({1, 7, -10});
    return w.bytes;
}

// Pairs by class: glyphs 10 to 12 before glyph 20 move by -30; by class 0 nothing.
Bytes PairClasses() {
    Writer w;
    w.Words({2, 0, kXAdvance, 0, 0, 0, 2, 2});
    w.Words({0, 0, 0, -30});  // class 1 of the first glyph by class 1 of the second
    w.PointHere(2, 0);
    w.Words({2, 1, 10, 12, 0});  // coverage: one range
    w.PointHere(8, 0);
    w.Words({2, 1, 10, 12, 1});  // first classes: a range
    w.PointHere(10, 0);
    w.Words({1, 20, 1, 1});  // second classes: a list from glyph 20
    return w.bytes;
}

// The pair list behind an extension subtable.
Bytes Extended(const Bytes& subtable) {
    Writer w;
    w.Words({1, 2, 0, 8});
    w.Append(subtable);
    return w.bytes;
}

TEST(PairKerningTest, ReadsPairsListedOrByClassDirectlyOrBehindAnExtension) {
    struct Case {
        const char* what;
        Bytes table;
        std::uint16_t left, right;
        int adjust;
    };
    const std::vector<Case> cases{
        {"listed", Table(2, PairList()), 5, 7, -40},
        {"listed, second of the set", Table(2, PairList()), 5, 9, 25},
        {"listed, second set", Table(2, PairList()), 6, 7, -10},
        {"not listed", Table(2, PairList()), 5, 8, 0},
        {"the other way round", Table(2, PairList()), 7, 5, 0},
        {"by class", Table(2, PairClasses()), 11, 20, -30},
        {"by class, second glyph of class 0", Table(2, PairClasses()), 11, 21, 0},
        {"by class, first glyph not covered", Table(2, PairClasses()), 13, 20, 0},
        {"behind an extension", Table(9, Extended(PairList())), 6, 7, -10},
        {"another feature", Table(2, PairList(), 0x6C69, 0x6761), 5, 7, 0},
        {"a lookup of another type", Table(1, PairList()), 5, 7, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PairKerning(c.table).Adjust(c.left, c.right), c.adjust) << c.what;
}

TEST(PairKerningTest, ADamagedTableAdjustsNothingAndReadsNoFurtherThanItsEnd) {
    const Bytes whole = Table(2, PairList());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const PairKerning cut(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        const int adjust = cut.Adjust(5, 7);
        EXPECT_TRUE(adjust == 0 || adjust == -40) << size;
    }
    Bytes wild = whole;
    wild[36 + 2] = 0xFF;  // the coverage points far past the end
    EXPECT_EQ(PairKerning(wild).Adjust(5, 7), 0);
    EXPECT_TRUE(PairKerning(Bytes{}).Empty());
}

}  // namespace
