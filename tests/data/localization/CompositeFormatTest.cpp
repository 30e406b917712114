/*
 * Checks CompositeFormat, which fills numbered placeholders with arguments and formats them for a
 * culture. Most cases are table rows run through the small Format helper, which looks up the
 * culture by name and defaults to en-US. The other tests cover refused formats, missing arguments
 * and non-finite numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/localization/CompositeFormat.h"
#include "data/localization/FormatError.h"

namespace {

std::string Format(std::string_view format, std::vector<FormatArg> args, std::string_view culture = "en-US") {
    return CompositeFormat::Format(format, args, engine::Culture::Get(culture));
}

}  // namespace

TEST(CompositeFormatTest, PlaceholdersTakeTheirArgumentsInTheCulture) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* culture;
        const char* text;
    };
    // A placeholder is an index, an optional width and an optional format: "{0 ,2 :D1}" turns 5
    // into "5" and pads it to " 5". A negative width pads on the right. D counts digits without
    // the sign, so -7 under D3 is "-007". 9007199254740993 is 2^53 + 1, which a double can't hold,
    // so it shows that 64-bit integers keep every digit.
    const Case cases[] = {
        {"Day {0}", {5}, "en-US", "Day 5"},
        {"{1} before {0}", {"a", "b"}, "en-US", "b before a"},
        {"{0}{0}", {7}, "en-US", "77"},
        {"{0:N0} coins", {1234567}, "en-US", "1,234,567 coins"},
        {"{0:N0}", {1234567}, "de-DE", "1.234.567"},
        {"{0:N0}", {1234567}, "fr-FR", "1\u202F234\u202F567"},
        {"{0:N0}", {-1234}, "en-US", "-1,234"},
        {"{0:N}", {1234.5}, "en-US", "1,234.50"},
        {"{0:n1}", {1234.25}, "de-DE", "1.234,2"},      // exact binary value rounds to even here
        {"{0:F2}", {2.5f}, "fr-FR", "2,50"},
        {"{0:F0}", {-0.4}, "en-US", "0"},               // no minus on a zero
        {"{0:D3}", {7}, "en-US", "007"},
        {"{0:D3}", {-7}, "en-US", "-007"},
        {"{0}", {0.1}, "en-US", "0.1"},
        {"{0}", {1.5}, "de-DE", "1,5"},
        {"{0}", {std::int64_t{9007199254740993}}, "en-US", "9007199254740993"},
        {"{0}", {true}, "en-US", "True"},
        {"{0:N0}", {"text ignores its format"}, "en-US", "text ignores its format"},
        {"[{0,4}|{0,-4}]", {12}, "en-US", "[  12|12  ]"},
        {"{0,3}", {"日本"}, "en-US", " 日本"},          // width counts characters, not bytes
        {"{{0}} is {0}", {1}, "en-US", "{0} is 1"},
        {"}}{{", {}, "en-US", "}{"},
        {"{0 ,2 :D1}", {5}, "en-US", " 5"},       // spaces after the index and the width
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args, c.culture), c.text) << c.format << " " << c.culture;
}

TEST(CompositeFormatTest, MalformedFormatsAndMissingArgumentsThrow) {
    const char* malformed[] = {"{", "}", "{0", "{x}", "a } b", "{0:N0", "{-1}", "{0,}", "{0:Q}", "{0:N100}", "{0:0.00}", "{ 0}"};
    // Argument 0 is supplied, so the throw comes from the format itself and not from a missing
    // argument.
    for (const char* format : malformed) EXPECT_THROW(Format(format, {1}), FormatError) << format;
    EXPECT_THROW(Format("{1}", {1}), FormatError);
    EXPECT_THROW(Format("{0}", {}), FormatError);
    // D takes integers only; 1.5 is refused rather than rounded.
    EXPECT_THROW(Format("{0:D2}", {1.5}), FormatError);
}

TEST(CompositeFormatTest, NonFiniteNumbersKeepTheirNames) {
    // The N2 format adds no decimals or separators to an infinity.
    EXPECT_EQ(Format("{0:N2}", {std::numeric_limits<double>::infinity()}), "Infinity");
    EXPECT_EQ(Format("{0}", {std::numeric_limits<double>::quiet_NaN()}), "NaN");
}
