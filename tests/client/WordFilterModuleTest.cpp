/*
 * Checks how the word filter reads its list and censors text, from raw list bytes to the written
 * result. Most tests build a filter straight from a string, while the last one lets the module
 * load the shipped file under a running engine and compares it with the same bytes parsed
 * directly. The filter reports through two channels, a found flag and an output string, so both
 * are checked for each input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/GameClient/WordFilterModule.h"
#include "engine/core/Engine.h"
#include "support/FakeClockOptions.h"

namespace {

using GameClient::WordFilterModule;

WordFilterModule WithList(const std::string& list) {
    WordFilterModule filter;
    filter.LoadList(list);
    return filter;
}

TEST(WordFilterModuleTest, WordsAreCensoredInOrderWithGapsUpToTheDepthIgnoringCase) {
    struct Case {
        const char* list;
        std::string content;
        int deep;
        bool checkOnly;
        bool trim;
        std::string replacement;
        bool found;
        std::string result;
    };
    // Each matched character is swapped for the whole replacement, so "ab" with "ba" gives "baba".
    // Skipped gap characters count too: "b-a-d" at depth 1 becomes five signs. "Ärger" gives five
    // stars, although its first letter takes two bytes in UTF-8. With checkOnly the word is found
    // but the text is only trimmed.
    const std::vector<Case> cases{
        {"bad", "a bad day", 0, false, false, "#", true, "a ### day"},
        {"bad", "BAD", 0, false, false, "#", true, "###"},
        {"bad", "b-a-d", 0, false, false, "#", false, "b-a-d"},
        {"bad", "b-a-d", 1, false, false, "#", true, "#####"},
        {"bad", "bzzzzbad", 0, false, false, "#", false, "bzzzzbad"},
        {"bad", "bad and bad", 0, false, false, "*", true, "*** and ***"},
        {"bad", "  a bad day ", 0, true, true, "#", true, "a bad day"},
        {"bad", "  a fine day ", 0, false, true, "#", false, "a fine day"},
        {"darn\r\nbad", "darn bad", 0, false, false, "#", true, "#### ###"},
        {"#bad", "bad", 0, false, false, "#", true, "###"},
        // The copies of "ba" hold "ab" again: the rescan starts after the replaced span, so it ends.
        {"ab", "ab", 0, false, false, "ba", true, "baba"},
        {"ab", "ab ab", 0, false, false, "ba", true, "baba baba"},
        {"Ärger", "so viel äRGER", 0, false, false, "*", true, "so viel *****"},
        {"\r\n", "anything", 0, false, false, "#", false, "anything"},
    };
    for (const Case& c : cases) {
        const WordFilterModule filter = WithList(c.list);
        std::string result;
        EXPECT_EQ(filter.Filter(c.content, result, c.deep, c.checkOnly, c.trim, c.replacement), c.found) << c.content;
        EXPECT_EQ(result, c.result) << c.content;
    }
}

TEST(WordFilterModuleTest, WithoutAListNothingIsFoundAndTheTrimmedInputComesBack) {
    const WordFilterModule filter;
    // Starts non-empty to prove that the output is written even when there is no list.
    std::string result = "untouched";
    EXPECT_FALSE(filter.Filter("  a bad day  ", result, 0, false, true, "#"));
    EXPECT_EQ(result, "a bad day");
}

TEST(WordFilterModuleTest, TheListSplitsOnlyAtCarriageReturnAndLineFeed) {
    // The blank line stays as an empty entry, so the list has three entries, not two.
    EXPECT_EQ(WithList("bad\r\n\r\nworse").filterWords, (std::vector<std::string>{"bad", "", "worse"}));
    EXPECT_EQ(WithList("bad\nworse").filterWords, (std::vector<std::string>{"bad\nworse"})) << "a bare line feed is one entry";
}

TEST(WordFilterModuleTest, ReadyLoadsTheShippedListWhoseLinesEndInCarriageReturnAndLineFeed) {
    std::ifstream file(std::string(FK_SOURCE_ASSETS_DIR) + "/WordFilter.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that could not be opened reads as empty, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(bytes.empty());
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        EXPECT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a bare line feed at byte " << at;

    engine::Engine engine(testing_support::FakeClockOptions());
    WordFilterModule filter;
    filter.Ready();
    // The list may arrive in a later frame; filterWords stays empty until then, so up to three
    // frames are stepped.
    for (int frame = 0; frame < 3 && !filter.filterWords; ++frame) engine.Step(0.0f);
    ASSERT_TRUE(filter.filterWords);
    EXPECT_EQ(*filter.filterWords, WithList(bytes).filterWords.value());
    std::string result;
    EXPECT_TRUE(filter.Filter("heck, what", result, 0, false, false, "*"));
    EXPECT_EQ(result, "****, what");
}

}  // namespace
