/*
 * Follows the reader token by token and compares the whole sequence as one line of text. Describe
 * turns the current token into a short mark, and ReadAll joins the marks, the end-of-value signs
 * and a final error, so a row shows both what was reported and how far reading got. The tests
 * after the table look at reader state around the end of input, closing, the lexer switches and
 * stream sources. The reader works one token ahead, which explains why some errors appear earlier
 * than the text suggests.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <sstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "data/json/JsonException.h"
#include "data/json/JsonReader.h"
#include "support/CaseNames.h"

using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JsonReader;
using ZOdirid::Data::Json::JsonToken;

namespace {

// Without a precision, std::to_chars gives the shortest digits that read back to the same value of
// that type. A float 0.1 therefore prints as 0.1, and widening it to double first would show its
// rounding error.
template <class T>
std::string Shortest(T value) {
    // The shortest form of a double needs at most 24 characters, so 64 is ample.
    char buffer[64];
    // to_chars writes no terminating NUL; the returned end pointer sets the string's length.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The token kind decides which variant alternative is read. std::get throws if the reader stored
// another type, so a mismatch between kind and value fails the test.
std::string Describe(const JsonReader& reader) {
    const auto& v = reader.Value();
    switch (reader.Token()) {
        case JsonToken::ObjectStart: return "{";
        case JsonToken::ObjectEnd: return "}";
        case JsonToken::ArrayStart: return "[";
        case JsonToken::ArrayEnd: return "]";
        case JsonToken::PropertyName: return "P:" + std::get<std::string>(v);
        case JsonToken::String: return "S:" + std::get<std::string>(v);
        case JsonToken::Int: return "I:" + std::to_string(std::get<std::int32_t>(v));
        case JsonToken::Long:
            // A Long token may hold either signedness. The unsigned alternative is tried first and
            // marked U, so 18446744073709551615 cannot pass for a signed value.
            if (const auto* u = std::get_if<std::uint64_t>(&v)) return "U:" + std::to_string(*u);
            return "L:" + std::to_string(std::get<std::int64_t>(v));
        case JsonToken::Float: return "F:" + Shortest(std::get<float>(v));
        case JsonToken::Double: return "D:" + Shortest(std::get<double>(v));
        case JsonToken::Boolean: return std::get<bool>(v) ? "true" : "false";
        case JsonToken::Null: return "null";
        case JsonToken::None: return "none";
    }
    // Handles a value outside the listed enumerators, so that a string is returned on that path
    // too.
    return "?";
}

// Every token Read reports, blank-separated; "|" follows a token after which EndOfJson is true; a
// failure ends the list with "!" and the error text.
std::string ReadAll(JsonReader& reader) {
    std::string out;
    try {
        while (reader.Read()) {
            if (!out.empty()) out += ' ';
            out += Describe(reader);
            // Checked after each token, because it becomes true on the bracket that closes a
            // top-level value: "{}[]" gives two marks.
            if (reader.EndOfJson()) out += '|';
        }
    } catch (const JsonException& e) {
        // The error joins the tokens already reported, so a failure on the first Read leaves a
        // list that starts with the error mark.
        if (!out.empty()) out += ' ';
        out += '!';
        out += e.what();
    }
    return out;
}

std::string ReadAll(const std::string& text) {
    JsonReader reader(text);
    return ReadAll(reader);
}

struct ReadCase {
    const char* what;
    std::string text;
    std::string tokens;
};

// Failure output shows the input text rather than the case's bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { json_test::PrintQuoted(c.text, *out); }

class ReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(ReaderCases, ReportsTokens) { EXPECT_EQ(ReadAll(GetParam().text), GetParam().tokens) << GetParam().what; }

// Before a token is reported, the next one is scanned. In "[1" the number runs into the end of the
// text, so even the opening bracket is not reported. In "{} x" the bad character hides the closing
// brace, whereas in "{} ]" the bracket is a proper token, so the brace is reported and the grammar
// objects on the next Read. For numbers, 1e40 and 1e-50 leave the float range and become doubles,
// while 1e400 leaves the double range and reads as int 0.
const ReadCase kReadCases[] = {
    {"the worked example", R"({"a":[1,"hi",true,null,2.5]})", "{ P:a [ I:1 S:hi true null F:2.5 ] }|"},
    {"trailing comma", "[1,]", "[ I:1 !Invalid token '93' in input string"},
    {"missing colon", R"({"a" 1})", "{ P:a !Invalid token 'Number' in input string"},
    {"two values without a comma", "[1 2]", "[ I:1 !Invalid token 'Number' in input string"},
    {"string at the top level", R"("a")", "!Invalid token '34' in input string"},
    {"word at the top level", "true", "!Invalid token 'True' in input string"},
    {"ends inside an array after a number", "[1", "!Input doesn't evaluate to proper JSON text"},
    {"ends after a comma", "[1,", "[ I:1 !Input doesn't evaluate to proper JSON text"},
    {"ends inside an object", R"({"a":)", "{ P:a !Input doesn't evaluate to proper JSON text"},
    {"float", "[1.5]", "[ F:1.5 ]|"},
    {"beyond float range is a double", "[1e40]", "[ D:1e+40 ]|"},
    {"underflowing float is a double", "[1e-50]", "[ D:1e-50 ]|"},
    {"decimal in float range is single precision", "[0.1]", "[ F:0.1 ]|"},
    {"beyond double range reads as zero", "[1e400]", "[ I:0 ]|"},
    {"int limit", "[2147483647,-2147483648]", "[ I:2147483647 I:-2147483648 ]|"},
    {"just beyond int is long", "[2147483648,-2147483649]", "[ L:2147483648 L:-2147483649 ]|"},
    {"above signed long keeps the unsigned value", "[18446744073709551615]", "[ U:18446744073709551615 ]|"},
    {"twenty nines read as zero", "[99999999999999999999]", "[ I:0 ]|"},
    {"minus zero is int zero", "[-0]", "[ I:0 ]|"},
    {"dangling exponent reads as zero", "[1e+]", "[ I:0 ]|"},
    {"two top-level values", "{}[]", "{ }| [ ]|"},
    {"empty text", "", ""},
    {"blanks only", " \n\t ", ""},
    {"lone number gives nothing", "5", ""},
    {"single-quoted name and a comment between members", "{'a':1,/*c*/\"b\":2}", "{ P:a I:1 P:b I:2 }|"},
    {"empty containers", "{\"o\":{},\"a\":[]}", "{ P:o { } P:a [ ] }|"},
    {"one token after the value is scanned", "{} x", "{ !Invalid character 'x' in input string"},
    {"the second value is checked by the grammar", "{} ]", "{ }| !Invalid token '93' in input string"},
    {"nested values", "[[1],{\"k\":[false]}]", "[ [ I:1 ] { P:k [ false ] } ]|"},
};

INSTANTIATE_TEST_SUITE_P(JsonReader, ReaderCases, testing::ValuesIn(kReadCases), json_test::NamedByWhat());

TEST(JsonReader, StateAroundTheEndOfTheInput) {
    JsonReader reader(std::string_view("[1]"));
    // Before the first Read there is no current token, and the state says so with None.
    EXPECT_EQ(reader.Token(), JsonToken::None);
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Token(), JsonToken::Int);
    // The closing bracket is still to be reported, so the input does not count as ended yet.
    EXPECT_FALSE(reader.EndOfInput());
    ASSERT_TRUE(reader.Read());
    EXPECT_TRUE(reader.EndOfJson());
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_FALSE(reader.Read());
    // Reading past the end may be repeated: it returns false again and does not throw.
    EXPECT_FALSE(reader.Read());
}

TEST(JsonReader, CloseEndsReading) {
    JsonReader reader(std::string_view("[1,2]"));
    ASSERT_TRUE(reader.Read());
    // Items are still waiting at this point. Close drops them, and both end states turn true
    // although the array was not finished.
    reader.Close();
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_TRUE(reader.EndOfJson());
    EXPECT_FALSE(reader.Read());
}

TEST(JsonReader, SwitchesForwardToTheLexer) {
    JsonReader reader(std::string_view("['a']"));
    EXPECT_TRUE(reader.AllowComments());
    EXPECT_TRUE(reader.AllowSingleQuotedStrings());
    EXPECT_TRUE(reader.SkipNonMembers());
    // The switches are set before the first Read, because that call already scans the quoted
    // string as its look-ahead.
    reader.SetAllowSingleQuotedStrings(false);
    reader.SetSkipNonMembers(false);
    EXPECT_FALSE(reader.SkipNonMembers());
    // The look-ahead token is scanned before the bracket is reported.
    EXPECT_EQ(ReadAll(reader), "!Invalid character ''' in input string");
}

TEST(JsonReader, ReadsFromStreams) {
    std::istringstream stream("{\"a\":1}");
    // The reader borrows this stream, so the stream has to outlive it; declaring it first ensures
    // that.
    JsonReader borrowed(stream);
    EXPECT_EQ(ReadAll(borrowed), "{ P:a I:1 }|");
    // Here the reader takes over the stream through the unique_ptr, and no variable outside keeps
    // it alive.
    JsonReader owned(std::make_unique<std::istringstream>("[true]"));
    EXPECT_EQ(ReadAll(owned), "[ true ]|");
    // An empty pointer is refused in the constructor, so the error does not wait for the first
    // Read.
    EXPECT_THROW(JsonReader(std::unique_ptr<std::istream>()), std::invalid_argument);
}

}  // namespace
