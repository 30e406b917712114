/*
 * Checks how marked-up text becomes a list of styled characters. Parse takes the text with a base
 * colour and size, and the tests compare the characters it leaves and the style on each;
 * ParseColor is also tested alone. Tags that cannot be read must stay visible as text, not vanish
 * or raise an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RichText.h"

namespace {

using engine::gui::Color;
using engine::render::RichText;
using engine::render::StyledChar;

// The half alpha shows that a tag's colour is combined with the label's: red comes out as {1, 0,
// 0, 0.5}.
constexpr Color kLabel{1, 1, 1, 0.5f};

// The cast keeps one byte per character, so this suits ASCII text only.
std::string Shown(const std::vector<StyledChar>& chars) {
    std::string text;
    for (const StyledChar& c : chars) text += static_cast<char>(c.codePoint);
    return text;
}

TEST(RichText, TagsStyleTheirCharactersAndDisappear) {
    std::vector<StyledChar> chars = RichText::Parse("a<color=red>b<color=#00FF00>c</color>d</color>e", kLabel, 20);
    ASSERT_EQ(Shown(chars), "abcde");
    // After the inner </color>, "d" is red again, not the label's colour: the closing tag returns
    // to the colour around it.
    const Color expected[] = {kLabel, {1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}, kLabel};
    for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].color, expected[i]) << i;

    // The tags cross: </b> ends bold while the later <i> stays open, so "z" is italic only.
    chars = RichText::Parse("<b>x<i>y</b>z</i>w<size=32>s</size>", kLabel, 20);
    ASSERT_EQ(Shown(chars), "xyzws");
    EXPECT_TRUE(chars[0].style.bold && !chars[0].style.italic);
    EXPECT_TRUE(chars[1].style.bold && chars[1].style.italic);
    EXPECT_TRUE(!chars[2].style.bold && chars[2].style.italic);
    EXPECT_EQ(chars[3].style, engine::render::GlyphStyle{});
    EXPECT_EQ(chars[3].size, 20);
    EXPECT_EQ(chars[4].size, 32);
}

TEST(RichText, TagsItCannotReadShowAsText) {
    const char* kept[] = {
        "<u>x</u>",          "<color=nothing>x", "<color>x",   "<color=#12345>x", "<size=0>x", "<size=big>x",
        "<b=1>x",            "</b>x",            "</color=red>x", "a < b",       "<b",        "<>",
    };
    for (const char* text : kept) EXPECT_EQ(Shown(RichText::Parse(text, kLabel, 20)), text) << text;
}

TEST(RichText, ReadsColourNamesAndCodes) {
    struct Case {
        const char* value;
        Color color;
    };
    // Short codes double each digit, so the 8 in "#0f08" is 0x88, or 136. Without an alpha part
    // the colour is opaque.
    const Case cases[] = {
        {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"#f00", {1, 0, 0, 1}},
        {"#0f08", {0, 1, 0, 136 / 255.0f}},
        {"#0000FF", {0, 0, 1, 1}},
        {"#ffffff00", {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        Color color;
        ASSERT_TRUE(RichText::ParseColor(c.value, color)) << c.value;
        EXPECT_EQ(color, c.color) << c.value;
    }
    Color color;
    // Names are matched with their case: "red" is known, "Red" is not.
    EXPECT_FALSE(RichText::ParseColor("Red", color));
    EXPECT_FALSE(RichText::ParseColor("#ggg", color));
    EXPECT_EQ(RichText::Parse("<color=\"blue\">x", Color::White(), 1)[0].color, (Color{0, 0, 1, 1}));
}

TEST(RichText, DecodesUtf8AndPlainTextKeepsTags) {
    std::vector<StyledChar> chars = RichText::Parse("你<b>好</b>", kLabel, 20);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].codePoint, U'你');
    EXPECT_TRUE(chars[1].style.bold);
    EXPECT_EQ(Shown(RichText::Plain("<b>x", kLabel, 20)), "<b>x");
}

}  // namespace
