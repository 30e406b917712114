/*
 * Checks the text functions of LocalizedUtil against a small dictionary written straight into
 * LocalizedDict, so no file is read. A lookup takes the text of a key, fills the placeholders by
 * the current culture and turns "$$$" into line breaks; when there is no text it gives the key
 * back. The remaining tests cover the conversion of line breaks in both directions and the
 * detection of Chinese and English letters.
 */
#include <gtest/gtest.h>

#include "data/localization/FormatError.h"
#include "data/localization/Localization.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace {

class LocalizedUtilTest : public testing::Test {
protected:
    void SetUp() override {
        // Assigning the whole map replaces what it held, and it runs after the engine member has
        // been built.
        LocalizedDict::Ins().Dict = {
            {"Day", "Day {0}"},
            {"Coins", "{0:N0} coins"},
            {"Lines", "a$$$b"},
            {"Empty", ""},
            {"Braces", "{{{0}}}"},
        };
    }
    engine::Engine engine_;
};

}  // namespace

TEST_F(LocalizedUtilTest, ArgumentsFillThePlaceholdersWithoutThemTheyStay) {
    EXPECT_EQ(LocalizedUtil::T("Day", 5), "Day 5");
    EXPECT_EQ(LocalizedUtil::T("Day"), "Day {0}");
    // "{{" and "}}" stand for literal braces, so "{{{0}}}" is a brace, the argument and a brace:
    // "{x}".
    EXPECT_EQ(LocalizedUtil::ToLocalized("Braces", "x"), "{x}");
}

TEST_F(LocalizedUtilTest, NumbersFollowTheLanguagesCulture) {
    Localization::SetLanguage(LanguageEnum::de);
    // N0 groups the digits without decimals. The separator comes from the culture that the
    // language sets: a point for de, a comma for zh.
    EXPECT_EQ(LocalizedUtil::T("Coins", 1234567), "1.234.567 coins");
    Localization::SetLanguage(LanguageEnum::zh);
    EXPECT_EQ(LocalizedUtil::T("Coins", 1234567), "1,234,567 coins");
}

TEST_F(LocalizedUtilTest, PlaceholderMarksBecomeLineBreaks) {
    EXPECT_EQ(LocalizedUtil::T("Lines"), "a\r\nb");
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("$$$$$$x"), "\r\n\r\nx");
    // "\r\n" becomes one mark, not two, and a single "\r" or "\n" becomes one as well.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
}

TEST_F(LocalizedUtilTest, MissingOrEmptyTextShowsTheKeyAndLogsIt) {
    testing_support::LogCapture log;
    EXPECT_EQ(LocalizedUtil::T("Nowhere"), "Nowhere");
    // With an argument given, a missing key still comes back as it is and is logged again, hence
    // the count of two below.
    EXPECT_EQ(LocalizedUtil::T("Nowhere", 3), "Nowhere");
    EXPECT_EQ(LocalizedUtil::T("Empty"), "Empty");
    EXPECT_EQ(log.Count("没有找到相应的本地化字符串:Nowhere"), 2);
    EXPECT_EQ(log.Count("没有找到相应的本地化字符串:Empty"), 1);
    EXPECT_EQ(log.Entries().front().level, engine::LogLevel::Error);
}

TEST_F(LocalizedUtilTest, PlaceholdersBeyondTheArgumentsThrow) {
    LocalizedDict::Ins().Dict["Two"] = "{0} and {1}";
    // One argument fills {0} only; {1} has nothing to take, and no half-filled text is returned.
    EXPECT_THROW(LocalizedUtil::T("Two", 1), FormatError);
}

TEST_F(LocalizedUtilTest, ChineseAndEnglishDetection) {
    EXPECT_TRUE(LocalizedUtil::ContainChinese("金币 100"));
    // Katakana does not count as Chinese, though both are East Asian scripts.
    EXPECT_FALSE(LocalizedUtil::ContainChinese("コイン 100"));
    EXPECT_FALSE(LocalizedUtil::ContainChinese("100"));
    EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("x100"));
    // This is the first character of the main block of Chinese characters, so it tests the lower
    // edge of the range.
    EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("一"));
    EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("100 ½"));
}
