/*
 * Checks that a 16-byte string type keeps its text through copying, moving and assignment over
 * both longer and shorter contents.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/json/CompactString.h"

using ZOdirid::Data::Json::CompactString;

namespace {

TEST(CompactString, HoldsShortAndLongTextThroughCopiesAndMoves) {
    // Lengths 15 and 16 straddle the object's own size limit. The last text needs its explicit
    // length of 9, or it would end at the zero byte.
    const std::string texts[] = {"", "a", std::string(15, 's'), std::string(16, 'l'), std::string(1000, 'x'),
                                 std::string("with\0zero", 9)};
    for (const std::string& text : texts) {
        CompactString original(text);
        EXPECT_EQ(original.View(), text);
        CompactString copy(original);
        EXPECT_EQ(copy.View(), text);
        CompactString moved(std::move(copy));
        EXPECT_EQ(moved.View(), text);
        // A moved-from string must read as empty.
        EXPECT_EQ(copy.View(), "");
        CompactString assigned("old text that is long enough for the heap");
        assigned = original;
        EXPECT_TRUE(assigned == text);
        assigned = CompactString("short");
        EXPECT_EQ(assigned.View(), "short");
        assigned = std::move(original);
        EXPECT_EQ(assigned.View(), text);
    }
    EXPECT_EQ(sizeof(CompactString), 16u);
}

}  // namespace
