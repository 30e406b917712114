/*
 * Runs the parser over two tables, one of texts it must accept and one of texts it must refuse. An
 * accepted text is checked as a tree, as compact output and through two round trips; a refused one
 * must throw with exactly the listed message. New behaviour is covered by adding a row, while the
 * two test bodies stay the same.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/json/JToken.h"
#include "data/json/JsonException.h"
#include "support/CaseNames.h"
#include "support/TreeText.h"

using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JToken;
using json_test::TreeText;

namespace {

// In the tree notation a prefix gives the number kind, so i1, l1 and f1 are different results: i
// for int, l for long, u for unsigned long, f for float and d for double. Where no token results,
// the tree is "empty" and the written text is not looked at.
struct Accepted {
    const char* what;
    std::string text;
    std::string tree;
    std::string written;
};

// Failure output shows the input text rather than the case's bytes.
void PrintTo(const Accepted& c, std::ostream* out) { json_test::PrintQuoted(c.text, *out); }

// A separate fixture class ties each table's row type to its test, since googletest takes the
// parameter type from the fixture.
class AcceptedTexts : public testing::TestWithParam<Accepted> {};

// The tree, its written form, and that the written form reads back to the same bytes.
TEST_P(AcceptedTexts, BuildTheTreeAndWriteItStably) {
    const Accepted& c = GetParam();
    const auto token = JToken::Parse(c.text);
    // ASSERT leaves the body on a mismatch, so an unexpected empty pointer does not reach the
    // calls below.
    ASSERT_EQ(TreeText(token), c.tree) << c.what;
    // Blank input and a lone number give no token; the tree comparison above has already covered
    // them.
    if (!token) return;
    EXPECT_EQ(token->ToString(), c.written) << c.what;
    // The written form is compared with itself, not with the input, because the two may differ:
    // "[-0]" is written as "[0]", which must then stay as it is.
    EXPECT_EQ(JToken::Parse(c.written)->ToString(), c.written) << c.what;
    // The indented form must hold the same data, so reading it and writing it compactly gives the
    // same text.
    EXPECT_EQ(JToken::Parse(token->ToFormatString())->ToString(), c.written) << c.what;
}

const Accepted kAccepted[] = {
    {"empty text", "", "empty", ""},
    {"blanks only", " \t\r\n ", "empty", ""},
    {"a lone number gives nothing", "42", "empty", ""},
    {"empty containers", R"({"o":{},"a":[]})", "{o:{},a:[]}", R"({"o":{},"a":[]})"},
    {"number kinds", "[1,-0,2147483648,18446744073709551615,99999999999999999999,1.5,1e40,1e400,1e+]",
     "[i1,i0,l2147483648,u18446744073709551615,i0,f1.5,d1e+40,i0,i0]",
     "[1,0,2147483648,18446744073709551615,0,1.5,1E+40,0,0]"},
    {"doubles in float range read as floats", "[0.1,3.0,-2.5e-3,123456.789]", "[f0.1,f3,f-0.0025,f123456.79]",
     "[0.1,3.0,-0.0025,123456.8]"},
    {"signed extremes", "[-2147483648,-9223372036854775808,-9223372036854775809]",
     "[i-2147483648,l-9223372036854775808,i0]", "[-2147483648,-9223372036854775808,0]"},
    {"minus zero float keeps its sign", "[-0.0]", "[f-0]", "[-0.0]"},
    {"double just under the float range", "[7.006492321624085e-46]", "[d7.006492321624085e-46]",
     "[7.00649232162408E-46]"},
    {"the largest double", "[1.7976931348623157e308]", "[d1.7976931348623157e+308]", "[1.79769313486231E+308]"},
    {"literals", "[true,false,null]", "[true,false,null]", "[true,false,null]"},
    {"repeated name keeps its first place", R"({"a":1,"b":2,"a":3})", "{a:i3,b:i2}", R"({"a":3,"b":2})"},
    {"single quotes and comments", "{'a' : 'x\"y', // note\n /* block */ \"b\":[ ] }", "{a:'x\"y',b:[]}",
     R"({"a":"x\"y","b":[]})"},
    {"escapes decoded and written back", R"(["\u00e9\/\b\f\n\r\t\\\""])", "['\xC3\xA9/\b\f\n\r\t\\\"']",
     R"(["\u00E9/\b\f\n\r\t\\\""])"},
    {"raw control characters in strings", "[\"a\x01\tb\"]", "['a\x01\tb']", R"(["a\u0001\tb"])"},
    {"non-BMP character as a pair of escapes", "[\"\xF0\x9F\x98\x80\"]", "['\xF0\x9F\x98\x80']",
     R"(["\uD83D\uDE00"])"},
    {"lone surrogates survive", R"(["\uD800x\uDFFF"])", "['\xED\xA0\x80x\xED\xBF\xBF']", R"(["\uD800x\uDFFF"])"},
    {"CJK text", "{\"\xE5\x90\x8D\":\"\xE4\xB8\xAD\xE6\x96\x87\"}", "{\xE5\x90\x8D:'\xE4\xB8\xAD\xE6\x96\x87'}",
     R"({"\u540D":"\u4E2D\u6587"})"},
    {"byte-order mark skipped", "\xEF\xBB\xBF[1]", "[i1]", "[1]"},
    {"invalid bytes read as U+FFFD", "[\"\xC0\xAF\"]", "['\xEF\xBF\xBD\xEF\xBF\xBD']", R"(["\uFFFD\uFFFD"])"},
    {"only the first of several values", "{\"a\":1} [2] {", "{a:i1}", R"({"a":1})"},
    {"nesting", R"([[[]],{"k":{"k":[{}]}}])", "[[[]],{k:{k:[{}]}}]", R"([[[]],{"k":{"k":[{}]}}])"},
    {"white space 9 to 13 between tokens", "\v[\f1\v,\r2\t]\n", "[i1,i2]", "[1,2]"},
};

// Binds the rows to the test body, which then runs once for each of them.
INSTANTIATE_TEST_SUITE_P(JsonConformance, AcceptedTexts, testing::ValuesIn(kAccepted), json_test::NamedByWhat());

struct Rejected {
    const char* what;
    std::string text;
    std::string error;
};

// Failure output shows the input text rather than the case's bytes.
void PrintTo(const Rejected& c, std::ostream* out) { json_test::PrintQuoted(c.text, *out); }

class RejectedTexts : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedTexts, ThrowTheExactText) {
    const Rejected& c = GetParam();
    // The exception is caught by hand because its message is checked, not just its type.
    try {
        JToken::Parse(c.text);
        // Reached when Parse returns without throwing, which counts as a failure for these texts.
        ADD_FAILURE() << c.what << ": accepted";
    } catch (const JsonException& e) {
        // The comparison stops at the first NUL, so an error text holding a raw one would be
        // compared just up to that point.
        EXPECT_STREQ(e.what(), c.error.c_str()) << c.what;
    }
}

// "Invalid token" means the text split into tokens but broke the grammar; the token is named by
// its kind or, for a single character, by its code, such as 93 for the bracket in "[1,]". "Invalid
// character" means no token could be formed: in "[01]" the number ends after 0 and the 1 is
// refused. Input that ends inside a word is reported as the character U+FFFF. The NUL rows pass a
// length, since a plain literal would be cut at the NUL.
const Rejected kRejected[] = {
    {"trailing comma", "[1,]", "Invalid token '93' in input string"},
    {"trailing comma in an object", R"({"a":1,})", "Invalid token '125' in input string"},
    {"missing colon", R"({"a" 1})", "Invalid token 'Number' in input string"},
    {"values without a comma", "[1 2]", "Invalid token 'Number' in input string"},
    {"string at the top level", R"("a")", "Invalid token '34' in input string"},
    {"word at the top level", "true", "Invalid token 'True' in input string"},
    {"name that is no string", "{1 :2}", "Invalid token 'Number' in input string"},
    {"unclosed array", "[1", "Input doesn't evaluate to proper JSON text"},
    {"unclosed after a comma", "[1,", "Input doesn't evaluate to proper JSON text"},
    {"unclosed object", R"({"a":[])", "Input doesn't evaluate to proper JSON text"},
    {"unclosed string", R"(["abc)", "Input doesn't evaluate to proper JSON text"},
    {"leading zero", "[01]", "Invalid character '1' in input string"},
    {"plus sign", "[+1]", "Invalid character '+' in input string"},
    {"bare point", "[.5]", "Invalid character '.' in input string"},
    {"capital word", "[True]", "Invalid character 'T' in input string"},
    {"cut word at the end", "[tru", "Invalid character '\xEF\xBF\xBF' in input string"},
    {"unknown escape", R"(["\x"])", "Invalid character 'x' in input string"},
    {"text after the value", "{} x", "Invalid character 'x' in input string"},
    {"non-ASCII outside a string", "[\xC3\xA9]", "Invalid character '\xC3\xA9' in input string"},
    {"number glued to a colon", R"({"a":1:})", "Invalid character ':' in input string"},
    // A NUL is named by its escape, so the whole text survives as a C string.
    {"NUL in an array", std::string("[\0]", 3), R"(Invalid character '\u0000' in input string)"},
    {"NUL after a number", std::string("[1\0]", 4), R"(Invalid character '\u0000' in input string)"},
    {"NUL after the value", std::string("{}\0", 3), R"(Invalid character '\u0000' in input string)"},
};

INSTANTIATE_TEST_SUITE_P(JsonConformance, RejectedTexts, testing::ValuesIn(kRejected), json_test::NamedByWhat());

}  // namespace
