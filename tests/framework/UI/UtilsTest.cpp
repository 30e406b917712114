/*
 * Pins down the number and text helpers of Utils, which need no engine and so use plain tests
 * without a fixture. Tables of cases cover big number shortening and percent rounding, and the
 * remaining tests concentrate on range limits and malformed input. Out-of-range numbers and bad
 * text are expected to throw, not to wrap or fall back to a default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "data/localization/FormatError.h"
#include "framework/UI/BigInteger.h"
#include "framework/UI/Utils.h"

using testing::ElementsAre;
using UI::BigInteger;
using UI::Utils;

// Each group of three digits after the first moves the suffix on by one letter, and two decimals
// are kept. 12345 has one such group and gives 12.34a; a one with 27 zeros has nine and gives
// 1.00i.
TEST(UtilsTest, FormatBigIntShortensFromFourDigitsOn) {
    struct Case {
        const char* number;
        const char* text;
    };
    const Case cases[] = {
        {"0", "0"},                       // shortest
        {"999", "999"},                   // three digits stay untouched
        {"1000", "1.00a"},                // first thousand
        {"12345", "12.34a"},              // digits are cut, not rounded
        {"999999", "999.99a"},            // last thousand
        {"1234567", "1.23b"},             // millions
        {"123456789012", "123.45c"},      // billions
        {"1000000000000000000000000000", "1.00i"},  // a long number
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::FormatBigInt(BigInteger(c.number)), c.text) << c.number;
}

// The value is multiplied by 100 and a tie goes to the even neighbor: 0.125 becomes 12.5 and then
// 12, 0.375 becomes 37.5 and then 38.
TEST(UtilsTest, ToPercentRoundsHalvesToEven) {
    struct Case {
        double value;
        int percent;
    };
    const Case cases[] = {
        {0.125, 12},   // half down to even
        {0.375, 38},   // half up to even
        {0.5, 50},     // exact
        {0.014, 1},    // below a half
        {0.016, 2},    // above a half
        {-0.125, -12}, // negative half to even
        {-0.135, -14}, // negative above a half
        {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ToPercent(c.value), c.percent) << c.value;
        // The float argument must give the same percent as the double one.
        EXPECT_EQ(Utils::ToPercent(static_cast<float>(c.value)), c.percent) << c.value << "f";
    }
}

TEST(UtilsTest, ToPercentOutsideThe32BitRangeThrows) {
    EXPECT_EQ(Utils::ToPercent(21474836.47), 2147483647);
    // Times 100 this is 2147483648, one more than a 32-bit int can hold; the line above ends
    // exactly on the maximum.
    EXPECT_THROW(Utils::ToPercent(21474836.48), std::overflow_error);
    EXPECT_THROW(Utils::ToPercent(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    EXPECT_THROW(Utils::ToPercent(std::numeric_limits<float>::infinity()), std::overflow_error);
}

TEST(UtilsTest, ToBigIntDropsTheFraction) {
    EXPECT_EQ(Utils::ToBigInt(12.99), 12);
    EXPECT_EQ(Utils::ToBigInt(-12.99), -12);
    EXPECT_EQ(Utils::ToBigInt(1e20).str(), "100000000000000000000");
    EXPECT_THROW(Utils::ToBigInt(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(UtilsTest, GetA_ZGivesTheLetterOfTheNumber) {
    EXPECT_EQ(Utils::GetA_Z(1), "a");
    EXPECT_EQ(Utils::GetA_Z(26), "z");
    // The number counts from the character before 'a', so 0 gives the backtick and -97 falls below
    // character code zero.
    EXPECT_EQ(Utils::GetA_Z(0), "`");
    EXPECT_THROW(Utils::GetA_Z(-97), std::out_of_range);
}

TEST(UtilsTest, Str2IntArrSplitsAtEveryComma) {
    EXPECT_THAT(Utils::Str2IntArr("1,-2, 3 ,2147483647"), ElementsAre(1, -2, 3, 2147483647));
    EXPECT_THAT(Utils::Str2IntArr("42"), ElementsAre(42));
    // Empty items, also after a trailing comma, are errors and not zeros, and 2147483648 is one
    // above the int maximum.
    for (const char* bad : {"", "1,,2", "1,", "a", "1.5", "2147483648"})
        EXPECT_THROW(Utils::Str2IntArr(bad), FormatError) << bad;
}
