/*
 * Checks number formatting and parsing for each culture: separators, floats and integers as text
 * in both directions, and the current culture that is kept per thread. Most tests walk a table,
 * look a culture up by name and compare one call's result with the expected text or value. Text
 * that can't be parsed is expected to give an empty optional, while an unknown culture name is
 * expected to throw. The current culture outlives a test, so the test that changes it has to put
 * en-US back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/core/Culture.h"

using engine::Culture;

TEST(Culture, SeparatorsOfTheGameCultures) {
    // Separators are compared as strings because some take several bytes: U+202F, the French group
    // separator, is three bytes in UTF-8.
    const struct {
        std::string_view name, decimal, group;
    } cases[] = {
        {"zh-CN", ".", ","}, {"zh-TW", ".", ","}, {"en-US", ".", ","},       {"ja-JP", ".", ","},
        {"ko-KR", ".", ","}, {"fr-FR", ",", "\u202F"}, {"de-DE", ",", "."}, {"ru-RU", ",", "\u00A0"},
        {"pt-PT", ",", "\u00A0"}, {"es-ES", ",", "."}, {"it-IT", ",", "."}, {"nl-NL", ",", "."},
    };
    for (const auto& c : cases) {
        const Culture& culture = Culture::Get(c.name);
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.DecimalSeparator(), c.decimal) << c.name;
        EXPECT_EQ(culture.GroupSeparator(), c.group) << c.name;
        EXPECT_EQ(culture.NegativeSign(), "-") << c.name;
    }
    EXPECT_THROW(Culture::Get("xx-XX"), std::invalid_argument);
    EXPECT_EQ(Culture::Invariant().DecimalSeparator(), ".");
}

TEST(Culture, EachThreadStartsInEnUsAndKeepsItsOwnCulture) {
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    Culture::SetCurrent(Culture::Get("de-DE"));
    std::string_view other;
    // join() orders the write to other before the read below. It is only a view, so the name must
    // outlive the thread that fetched it.
    std::thread([&] { other = Culture::Current().Name(); }).join();
    EXPECT_EQ(other, "en-US");
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    Culture::SetCurrent(Culture::Get("en-US"));
}

// The digits argument counts significant digits and also decides when the exponent form starts.
// With 7 digits, 1234567 still fits, but 12345678 is rounded to 1,234568E+07. On the small side
// 0.0001 stays plain and 0.00001 becomes 1E-05.
TEST(Culture, GeneralFormOfFloats) {
    const struct {
        double value;
        int digits;
        std::string_view text;
    } cases[] = {
        {1.5, 7, "1,5"},
        {0.1f, 7, "0,1"},
        {1.0 / 3, 15, "0,333333333333333"},
        {1234567.0, 7, "1234567"},
        {12345678.0, 7, "1,234568E+07"},
        {0.0001, 7, "0,0001"},
        {0.00001, 7, "1E-05"},
        {-2.5e-10, 15, "-2,5E-10"},
        {1e300, 15, "1E+300"},
        {0.0, 7, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 7, "NaN"},
        {-std::numeric_limits<double>::infinity(), 7, "-Infinity"},
    };
    const Culture& french = Culture::Get("fr-FR");
    for (const auto& c : cases) EXPECT_EQ(french.FormatFloat(c.value, c.digits), c.text) << c.value;
    EXPECT_EQ(Culture::Invariant().FormatFloat(-1.5, 7), "-1.5");
    // The largest double written with 15 digits must still read back as a number.
    const double largest = std::numeric_limits<double>::max();
    // Fifteen digits round 1.7976931348623157E+308 up to 1.79769313486232E+308, which is above the
    // largest double, so a plain overflow check would reject it.
    EXPECT_TRUE(Culture::Invariant().ParseDouble(Culture::Invariant().FormatFloat(largest, 15)));
}

TEST(Culture, ParsesFloatsWithTheCulturesSeparators) {
    const struct {
        std::string_view culture, text;
        std::optional<double> value;
    } cases[] = {
        {"en-US", "1.5", 1.5},
        {"en-US", " -1,234.5e2 ", -123450},
        {"en-US", "1,5", 15},  // groups are allowed anywhere after the first digit, as the platform does
        {"en-US", ".5", 0.5},
        {"en-US", "5.", 5},
        {"en-US", "+1E-3", 0.001},
        {"en-US", "Infinity", std::numeric_limits<double>::infinity()},
        {"fr-FR", "1,5", 1.5},
        {"fr-FR", "1\u202F000,25", 1000.25},
        {"de-DE", "1.234,5", 1234.5},
        {"en-US", "", std::nullopt},
        {"en-US", "-", std::nullopt},
        {"en-US", ",5", std::nullopt},
        {"en-US", "1e", std::nullopt},
        {"en-US", "1.5x", std::nullopt},
        {"en-US", "1e999", std::nullopt},
        {"fr-FR", "1.5", std::nullopt},
    };
    // Group separators are dropped before the value is formed: "-1,234.5e2" is -1234.5 times 100,
    // so -123450.
    for (const auto& c : cases)
        EXPECT_EQ(Culture::Get(c.culture).ParseDouble(c.text), c.value) << c.culture << " " << c.text;
    // NaN is unequal to itself, so it can't sit in the table above.
    EXPECT_TRUE(std::isnan(*Culture::Invariant().ParseDouble("nan")));
    EXPECT_EQ(Culture::Get("de-DE").ParseDouble(" -infinity "), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Culture::Invariant().ParseFloat("3.4E+38"), 3.4e38f);
    // 1e39 fits a double but not a float, so the range check has to use the narrower type.
    EXPECT_EQ(Culture::Invariant().ParseFloat("1e39"), std::nullopt);
}

TEST(Culture, ParsesIntegersWithinTheirRange) {
    const Culture& c = Culture::Get("en-US");
    const struct {
        std::string_view text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {" +7 ", 7},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1,000", std::nullopt},
        {"7.0", std::nullopt},
        {"+-7", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& k : cases) EXPECT_EQ(c.ParseInt32(k.text), k.value) << k.text;
    EXPECT_EQ(c.ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One above the largest 64-bit value, so overflow has to be noticed while the digits are read.
    EXPECT_EQ(c.ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(c.FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}
