/*
 * Checks integer-to-text conversion against literal decimal strings for both signs.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/FastIntToString.h"

TEST(FastIntToString, GivesTheOrdinaryDecimalTextInsideAndOutsideTheCache) {
    // INT_MIN has no positive counterpart in int, so a conversion that simply negates its input
    // would overflow there.
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},         {7, "7"},         {-7, "-7"},   {100, "100"},         {-100, "-100"},
        {101, "101"},     {-101, "-101"},   {10101, "10101"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(FastIntToString::ToStringFast(c.value), c.text) << c.value;
}
