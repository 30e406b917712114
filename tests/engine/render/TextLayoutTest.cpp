/*
 * Checks how rich text becomes placed glyphs: wrapping, alignment, the visible limit, kerning,
 * overflow and best fit, along with the glyph cache behind them. The fixture opens the default
 * font and builds a cache on it. Tests lay text out through one helper and compare x positions and
 * baselines. Expected places are computed from that same cache instead of being written as fixed
 * numbers, so they follow the metrics of the font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextLayout.h"

namespace {

using engine::gui::Color;
using engine::gui::TextAlignment;
using engine::render::GlyphCache;
using engine::render::PlacedGlyph;
using engine::render::RichText;
using engine::render::TextBox;
using engine::render::TextLayout;

constexpr int kSize = 20;

class TextLayoutTest : public testing::Test {
protected:
    // The default limit of -1 places every character that draws something.
    std::vector<PlacedGlyph> Lay(const std::string& text, TextBox box, int limit = -1) {
        return TextLayout::Lay(RichText::Parse(text, Color::White(), kSize), 1, box, glyphs_, limit);
    }
    float Advance(char32_t c) { return glyphs_.Get(c, kSize, {}).advance; }
    // Adds bare advances and leaves kerning out. The wrapping tests add 1 to the result, which is
    // slack enough for the measured text to fit but too little for another character.
    float Width(const std::u32string& text) {
        float width = 0;
        for (char32_t c : text) width += Advance(c);
        return width;
    }
    float LineHeight() { return glyphs_.Metrics(kSize).lineHeight; }

    // Must stay declared before glyphs_: members are initialised in declaration order, and the
    // cache is built from this face.
    engine::render::FontFace face_{std::string(engine::render::Fonts::kDefaultFile)};
    GlyphCache glyphs_{face_};
};

TEST_F(TextLayoutTest, WrapsAfterTheLastSpaceThatFits) {
    std::vector<PlacedGlyph> glyphs = Lay("aaa bbb ccc", {Width(U"aaa bbb") + 1, 100});
    ASSERT_EQ(glyphs.size(), 9u);  // spaces draw nothing
    // Indices count letters only, so 5 is the last b and 6 the first c. The c must stand at x 0,
    // with the space before it taking no room on the new line.
    EXPECT_EQ(glyphs[5].baseline, glyphs[0].baseline);
    EXPECT_FLOAT_EQ(glyphs[6].baseline, glyphs[0].baseline + LineHeight());
    EXPECT_FLOAT_EQ(glyphs[6].x, 0);
}

TEST_F(TextLayoutTest, SplitsAWordWiderThanTheBox) {
    // The word has no space to break at, so it is cut where the width runs out: a, b and c stay, d
    // starts the next line.
    std::vector<PlacedGlyph> glyphs = Lay("abcdef", {Width(U"abc") + 1, 100});
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[2].baseline, glyphs[0].baseline);
    EXPECT_GT(glyphs[3].baseline, glyphs[0].baseline);
    EXPECT_FLOAT_EQ(glyphs[3].x, 0);
}

TEST_F(TextLayoutTest, BreaksBetweenCjkCharactersButNotBeforeClosingPunctuation) {
    // Two characters fit on a line, but the comma may not start one, so 好 moves down with it. The
    // lines become 你, then 好，, then 世界.
    std::vector<PlacedGlyph> glyphs = Lay("你好，世界", {Width(U"你好") + 1, 200});
    ASSERT_EQ(glyphs.size(), 5u);
    float first = glyphs[0].baseline;
    float step = LineHeight();
    const float lines[] = {first, first + step, first + step, first + 2 * step, first + 2 * step};
    for (std::size_t i = 0; i < glyphs.size(); ++i) EXPECT_FLOAT_EQ(glyphs[i].baseline, lines[i]) << i;
}

TEST_F(TextLayoutTest, LineBreaksStartLinesAndABoxWithoutWidthNeverWraps) {
    std::vector<PlacedGlyph> glyphs = Lay("a\n\nb", {0, 0});
    ASSERT_EQ(glyphs.size(), 2u);
    // The empty line between the two breaks still takes its height, so b stands two lines below a.
    EXPECT_FLOAT_EQ(glyphs[1].baseline, glyphs[0].baseline + 2 * LineHeight());
    EXPECT_EQ(Lay("a very long line that would wrap", {0, 0}).back().baseline, Lay("a", {0, 0})[0].baseline);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    float w = Width(U"ab");
    float h = LineHeight();
    float ascender = glyphs_.Metrics(kSize).ascender;
    struct Case {
        TextAlignment alignment;
        float x;
        float baseline;
    };
    // One line of height h leaves 60 - h free: none of it goes above the text for upper, half for
    // middle and all for lower. The baseline then lies one ascender below the top of the line.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, ascender},
        {TextAlignment::MiddleCenter, (100 - w) / 2, (60 - h) / 2 + ascender},
        {TextAlignment::LowerRight, 100 - w, 60 - h + ascender},
    };
    for (const Case& c : cases) {
        std::vector<PlacedGlyph> glyphs = Lay("ab", {100, 60, c.alignment});
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(glyphs[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(glyphs[0].baseline, c.baseline) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextLayoutTest, VisibleLimitCountsShownCharactersNotTags) {
    EXPECT_EQ(Lay("<b>ab</b>cd", {100, 60}, 3).size(), 3u);
    // A space counts toward the limit although it draws nothing: a and the space use up the 2,
    // which leaves one glyph.
    EXPECT_EQ(Lay("a b", {100, 60}, 2).size(), 1u);
    EXPECT_EQ(Lay("abc", {100, 60}, 0).size(), 0u);
    EXPECT_EQ(Lay("abc", {100, 60}, 10).size(), 3u);
    // The revealed part keeps the place it has in the whole text.
    EXPECT_FLOAT_EQ(Lay("abcd", {100, 60, TextAlignment::UpperRight}, 1)[0].x,
                    Lay("abcd", {100, 60, TextAlignment::UpperRight})[0].x);
}

TEST_F(TextLayoutTest, GlyphCacheCountsHitsAndEmptiesOnlyWhenOverBudget) {
    // Before any lookup the rate is 0, not the result of a division by zero.
    EXPECT_EQ(glyphs_.HitRate(), 0);
    glyphs_.Get(U'x', 12, {});
    glyphs_.Get(U'x', 12, {});
    // Bold is looked up apart from plain, so of these three calls only the second is a hit.
    glyphs_.Get(U'x', 12, {true, false});
    EXPECT_EQ(glyphs_.Hits(), 1u);
    EXPECT_EQ(glyphs_.Misses(), 2u);
    // The cache is still within its default budget, so trimming keeps the glyphs and the next
    // lookup hits.
    glyphs_.Trim();
    glyphs_.Get(U'x', 12, {});
    EXPECT_EQ(glyphs_.Hits(), 2u);

    // One glyph already exceeds a budget of 1, so trimming empties this cache and the same lookup
    // misses again.
    GlyphCache small(face_, 1);
    small.Get(U'x', 12, {});
    small.Trim();
    EXPECT_EQ(small.Bytes(), 0u);
    small.Get(U'x', 12, {});
    EXPECT_EQ(small.Misses(), 2u);
}

TEST_F(TextLayoutTest, BoldGlyphsAreWiderAndMissingCharactersStillDrawSomething) {
    EXPECT_GT(glyphs_.Get(U'a', kSize, {true, false}).advance, Advance(U'a'));
    // A private use code point, for which a font is not expected to have a glyph; a mask with
    // something in it must come back all the same.
    EXPECT_FALSE(glyphs_.Get(0x10FFFD, kSize, {}).mask.Empty());
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, BestFitShrinksALongTextAndKeepsAShortOneAtTheMaximum) {
    struct Case {
        const char* text;
        bool wrap;
        int atMost;
        int atLeast;
        const char* what;
    };
    // Equal bounds demand an exact size. The long label must end between 11 and 20, above the
    // minimum, so the baseline check further down does run for it.
    const Case cases[] = {
        {"OK", true, 40, 40, "a short text takes the maximum"},
        {"A much longer label than this box was made for, in any language", true, 20, 11, "a long one shrinks"},
        {"No room at all for this one even at the smallest size it may take", false, 10, 10,
         "without wrapping, nothing fits: the minimum"},
    };
    for (const Case& c : cases) {
        TextBox box{200, 60, TextAlignment::UpperLeft, c.wrap};
        const auto chars = RichText::Parse(c.text, Color::White(), kSize);
        // 10 is the floor and comes back even when the text does not fit at it, which is why that
        // size skips the check against the box.
        const int size = TextLayout::FitSize(chars, kSize, 1, box, glyphs_, 10, 40);
        EXPECT_LE(size, c.atMost) << c.what;
        EXPECT_GE(size, c.atLeast) << c.what;
        // The size found is one at which the text keeps within the box.
        if (size == 10) continue;
        for (const PlacedGlyph& glyph : TextLayout::Lay(TextLayout::Scaled(chars, kSize, size), 1, box, glyphs_, -1))
            EXPECT_LE(glyph.baseline, box.height) << c.what;
    }
}

TEST_F(TextLayoutTest, OverflowModesWrapOrRunOnAndTruncateOrShowEveryLine) {
    // Counts the lines that draw something by noting a baseline whenever it differs from the one
    // before. The box is two and a half lines high, so truncating has a half line to drop.
    auto lines = [&](bool wrap, bool truncate) {
        std::vector<float> baselines;
        for (const PlacedGlyph& glyph : Lay("one two three four five six seven eight", {90, 2.5f * LineHeight(),
                                                                                  TextAlignment::UpperLeft, wrap, truncate}))
            if (baselines.empty() || baselines.back() != glyph.baseline) baselines.push_back(glyph.baseline);
        return baselines.size();
    };
    EXPECT_EQ(lines(false, false), 1u) << "overflowing: one line past the edge";
    EXPECT_GT(lines(true, false), 2u) << "wrapped lines below the box still show";
    EXPECT_EQ(lines(true, true), 2u) << "only the lines that fit whole";
}

}  // namespace

namespace {

TEST_F(TextLayoutTest, NeighboursStandAsTheFontKernsThem) {
    struct Case {
        const char* text;
        bool kerned;
    };
    // Kerning needs neighbours of the same style and size: A and V close up when both are plain,
    // but not once the V is bold or of size 30.
    for (const Case& c : {Case{"AV", true}, Case{"P.", true}, Case{"aa", false}, Case{"A<b>V</b>", false},
                          Case{"A<size=30>V</size>", false}}) {
        // Width 0 turns wrapping off, so both glyphs share a line and their x values can be
        // compared.
        const std::vector<PlacedGlyph> placed = Lay(c.text, {0, 100});
        ASSERT_EQ(placed.size(), 2u) << c.text;
        const float apart = placed[1].x - placed[0].x;
        const float advance = placed[0].glyph->advance;
        if (c.kerned) {
            // Asking for more than half a unit keeps a rounding difference from passing as
            // kerning.
            EXPECT_LT(apart, advance - 0.5f) << c.text;
        } else {
            EXPECT_FLOAT_EQ(apart, advance) << c.text;
        }
    }
}

}  // namespace
