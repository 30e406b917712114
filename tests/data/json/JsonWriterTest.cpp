/*
 * Replays lists of small call objects on a fresh JsonWriter and compares the text that comes out.
 * Each step is a function taking the writer, so a test case is plain data. Written runs the steps
 * in order and folds a JsonException into its result, so one string shows both what was written
 * before a failure and why it failed. InArray sends a single value down that path inside an array,
 * because a validating writer refuses a value at the top level. The last tests drive a writer
 * directly, since they change settings between calls, reuse the writer or give it the caller's
 * destination.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/json/JsonException.h"
#include "data/json/JsonWriter.h"

using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JsonWriter;

namespace {

using Step = std::function<void(JsonWriter&)>;

const Step kObj = [](JsonWriter& w) { w.WriteObjectStart(); };
const Step kEndObj = [](JsonWriter& w) { w.WriteObjectEnd(); };
const Step kArr = [](JsonWriter& w) { w.WriteArrayStart(); };
const Step kEndArr = [](JsonWriter& w) { w.WriteArrayEnd(); };
// The closure holds its own copy of the name, so a step can be stored in a case table and run
// later.
Step Name(std::string name) {
    return [name](JsonWriter& w) { w.WritePropertyName(name); };
}
// T decides which Write overload runs: Value(1) writes an int and Value(0.1f) a float. For a const
// char* only the pointer is copied, so its text must outlive the step.
template <class T>
Step Value(T value) {
    return [value](JsonWriter& w) { w.Write(value); };
}

// The text the steps write, or "!" and the error text when a step throws.
std::string Written(const std::vector<Step>& steps, bool pretty = false, bool validate = true) {
    JsonWriter writer;
    // Both settings are made before the first step, so one layout and one validation mode hold for
    // the whole text.
    writer.SetPrettyPrint(pretty);
    writer.SetValidate(validate);
    try {
        for (const Step& step : steps) step(writer);
    } catch (const JsonException& e) {
        // The text of the earlier steps is still in the writer after a throw. An object start
        // followed by an array end gives "{", then "!" and the error.
        return writer.ToString() + "!" + e.what();
    }
    return writer.ToString();
}

// One value inside an array, compact: the way each value text is checked.
template <class T>
std::string InArray(T value) {
    // A refused value stops the steps before the closing one, so the result starts with "[!" and
    // has no "]".
    return Written({kArr, Value(value), kEndArr});
}

TEST(JsonWriter, ValidationFailuresWriteNothingForTheFailingCall) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string result;
    };
    // Each result has the accepted steps before the "!". In the pending-value case the colon is
    // already there, because the name writes it: {"a": and then the error.
    const Case cases[] = {
        {"two top-level objects", {kObj, kEndObj, kObj}, "{}!A complete JSON symbol has already been written"},
        {"member name in an array", {kArr, Name("a")}, "[!Can't add a property here"},
        {"value in an object without a name", {kObj, Value(1)}, "{!Can't add a value here"},
        {"array where a name belongs", {kObj, kArr}, "{!Expected a property"},
        {"closing an object as an array", {kObj, kEndArr}, "{!Can't close an array here"},
        {"closing an array as an object", {kArr, kEndObj}, "[!Can't close an object here"},
        {"closing an object with a value pending", {kObj, Name("a"), kEndObj}, "{\"a\":!Can't close an object here"},
        {"value at the top level", {Value(1)}, "!Can't add a value here"},
        {"name at the top level", {Name("a")}, "!Can't add a property here"},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.steps), c.result) << c.what;
}

TEST(JsonWriter, WithoutValidationTheSameCallsWriteTheirText) {
    EXPECT_EQ(Written({kArr, Name("a"), Value(1), kEndArr}, false, false), "[\"a\":1]");
    EXPECT_EQ(Written({Value(1)}, false, false), "1");
    // The separator doesn't depend on validation: the second top-level object still gets a comma
    // before it.
    EXPECT_EQ(Written({kObj, kEndObj, kObj, kEndObj}, false, false), "{},{}");
}

TEST(JsonWriter, ACloseTooManyWithoutValidationDoesNotCrash) {
    // Closes beyond the outermost level still write their bracket, and the nesting state must
    // survive having nothing left to pop.
    EXPECT_EQ(Written({kArr, kEndArr, kEndArr, kEndObj}, false, false), "[]]}");
    // The first close finds no text and so starts no new line. The second does, with the
    // indentation held at zero rather than going negative.
    EXPECT_EQ(Written({kEndObj, kEndArr}, true, false), "}\n]");
}

TEST(JsonWriter, CompactLayoutHasNoWhiteSpace) {
    EXPECT_EQ(Written({kObj, Name("a"), Value(1), Name("b"), kArr, Value(1), Value(2), kEndArr, Name("c"), kObj, kEndObj,
                   kEndObj}),
              R"({"a":1,"b":[1,2],"c":{}})");
}

TEST(JsonWriter, PrettyLayoutPutsEachItemOnItsOwnLine) {
    EXPECT_EQ(Written({kObj, Name("a"), Value(1), Name("b"), kArr, Value(1), Value(2), kEndArr, Name("c"), kObj, kEndObj,
                   kEndObj},
                  true),
              "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"c\": {\n\t}\n}");
    EXPECT_EQ(Written({kArr, kObj, Name("a"), Value(1), kEndObj, kObj, Name("b"), Value(2), kEndObj, kEndArr}, true),
              "[\n\t{\n\t\t\"a\": 1\n\t},\n\t{\n\t\t\"b\": 2\n\t}\n]");
    // An empty container still breaks the line between its brackets, as the empty object "c" does
    // above.
    EXPECT_EQ(Written({kArr, kEndArr}, true), "[\n]");
}

TEST(JsonWriter, StringsEscapeEverythingOutsidePrintableAscii) {
    struct Case {
        const char* what;
        std::string value;
        std::string text;
    };
    // Worked example for the pair: F0 9F 98 80 is U+1F600. Less 0x10000 that leaves 0xF600, whose
    // upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00. The lone surrogates come
    // low before high, so they don't join. The control characters need an explicit length of 4,
    // since their first byte is a NUL that would end a C string.
    const Case cases[] = {
        {"the worked example", "a\n\xC3\xA9\"", R"(["a\n\u00E9\""])"},
        {"short escapes", "\b\t\n\f\r\\", R"(["\b\t\n\f\r\\"])"},
        {"other controls and DEL", std::string("\0\x01\x1F\x7F", 4), R"(["\u0000\u0001\u001F\u007F"])"},
        {"slash kept", "a/b", R"(["a/b"])"},
        {"Chinese", "\xE4\xB8\xAD\xE6\x96\x87", R"(["\u4E2D\u6587"])"},
        {"beyond the basic plane", "\xF0\x9F\x98\x80", R"(["\uD83D\uDE00"])"},
        {"lone surrogates", "\xED\xB8\x80\xED\xA0\xBD", R"(["\uDE00\uD83D"])"},
        {"invalid bytes", "\xFF", R"(["\uFFFD"])"},
        {"empty", "", R"([""])"},
    };
    for (const Case& c : cases) EXPECT_EQ(InArray(c.value), c.text) << c.what;
    // The cast makes T a const char*; a bare nullptr would be deduced as std::nullptr_t.
    EXPECT_EQ(InArray(static_cast<const char*>(nullptr)), "[null]");
}

TEST(JsonWriter, EscapesThatOutgrowTheBufferMidStringKeepEveryCharacter) {
    std::string value;
    std::string expected = "[\"";
    // Each round adds one six-character escape, from one byte or from three in turn. The 600 input
    // bytes thus become 1800 characters, so room reckoned from the input length runs out inside
    // the string. The plain tail shows that copying goes on correctly afterwards.
    for (int i = 0; i < 300; ++i) {
        value += i % 2 == 0 ? "\x01" : "\xE4\xB8\xAD";
        expected += i % 2 == 0 ? "\\u0001" : "\\u4E2D";
    }
    value += "plain";
    expected += "plain\"]";
    EXPECT_EQ(InArray(value), expected);
}

TEST(JsonWriter, NumberTextAtTheDigitLimitsAndNotationBoundaries) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Floats get at most 7 significant digits and doubles 15. Fixed notation runs from exponent -4
    // to 6 for floats and to 14 for doubles, and whole numbers there gain ".0". Rounding comes
    // before the choice: 999999999999999.9 rounds to 1E+15 and so leaves fixed notation. The
    // largest double drops its last digits instead of rounding up to ...232E+308, which would read
    // back as infinity. Likewise 2^-150 ends in 408, since 409 would lie nearer to the smallest
    // float than to zero.
    const Case cases[] = {
        {"double 3", InArray(3.0), "[3.0]"},
        {"float 0.1", InArray(0.1f), "[0.1]"},
        {"double 1E+20", InArray(1e20), "[1E+20]"},
        {"long -5", InArray(std::int64_t{-5}), "[-5]"},
        {"int limits", Written({kArr, Value(std::numeric_limits<std::int32_t>::min()), Value(2147483647), kEndArr}),
         "[-2147483648,2147483647]"},
        {"unsigned 64-bit", InArray(std::uint64_t{18446744073709551615u}), "[18446744073709551615]"},
        {"bools", Written({kArr, Value(true), Value(false), kEndArr}), "[true,false]"},
        {"float rounds to 7 digits", InArray(1.23456789f), "[1.234568]"},
        {"double rounds to 15 digits", InArray(0.1 + 0.2), "[0.3]"},
        {"15 digits kept", InArray(123456789012345.0), "[123456789012345.0]"},
        {"16th digit moves to notation", InArray(1234567890123456.0), "[1.23456789012346E+15]"},
        {"float 7 digits fixed", InArray(1234567.0f), "[1234567.0]"},
        {"float 8 digits", InArray(12345678.0f), "[1.234568E+07]"},
        {"exponent -4 fixed", InArray(0.0001), "[0.0001]"},
        {"exponent -5 notation", InArray(0.00001), "[1E-05]"},
        {"three exponent digits", InArray(1e-300), "[1E-300]"},
        {"negative mantissa", InArray(-2.5e-7f), "[-2.5E-07]"},
        {"double rounding carries into notation", InArray(999999999999999.9), "[1E+15]"},
        {"float rounding carries into notation", InArray(9999999.6f), "[1E+07]"},
        {"minus zero keeps its sign", InArray(-0.0), "[-0.0]"},
        {"zero", InArray(0.0f), "[0.0]"},
        {"largest double reads back", InArray(std::numeric_limits<double>::max()), "[1.79769313486231E+308]"},
        {"double under the float range stays under it", InArray(0x1p-150), "[7.00649232162408E-46]"},
        {"largest float", InArray(std::numeric_limits<float>::max()), "[3.402823E+38]"},
        {"smallest float", InArray(std::numeric_limits<float>::denorm_min()), "[1.401298E-45]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

TEST(JsonWriter, RefusesNaNAndInfinities) {
    EXPECT_EQ(InArray(std::nan("")), "[!Can't write NaN or an infinity as a JSON number");
    EXPECT_EQ(InArray(-std::numeric_limits<float>::infinity()), "[!Can't write NaN or an infinity as a JSON number");
    // Switching validation off doesn't lift this refusal, as JSON has no number text for these
    // values.
    EXPECT_EQ(Written({kArr, Value(std::numeric_limits<double>::infinity())}, false, false),
              "[!Can't write NaN or an infinity as a JSON number");
}

TEST(JsonWriter, IndentValueRescalesTheIndentation) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.WriteArrayStart();
    // The current indentation is rescaled too. The inner bracket already stands after one tab,
    // while the number gets two levels of four, so eight tabs.
    writer.SetIndentValue(4);
    writer.Write(1);
    EXPECT_EQ(writer.ToString(), "[\n\t[\n\t\t\t\t\t\t\t\t1");
}

TEST(JsonWriter, IndentValueZeroDoesNotCrash) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.SetIndentValue(0);
    writer.WriteArrayStart();
    // The array was opened at width zero, so there is no indentation to scale up, and the number
    // and the closing bracket stay at the line start.
    writer.SetIndentValue(2);
    writer.Write(1);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n1\n]");
}

TEST(JsonWriter, ResetReusesTheWriterForANewText) {
    JsonWriter writer;
    writer.WriteObjectStart();
    writer.WriteObjectEnd();
    // Reset must drop the finished state along with the text; a validating writer would otherwise
    // refuse a second top-level value.
    writer.Reset();
    EXPECT_EQ(writer.ToString(), "");
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n]");
}

TEST(JsonWriter, WritesIntoTheCallersTextOrStream) {
    std::string text = "x=";
    JsonWriter into_text(text);
    into_text.WriteArrayStart();
    into_text.Write(1);
    into_text.WriteArrayEnd();
    EXPECT_EQ(text, "x=[1]");
    // The output went to the caller's string, after the "x=" it already held, so the writer has no
    // text of its own to return.
    EXPECT_EQ(into_text.ToString(), "");

    std::ostringstream stream;
    JsonWriter into_stream(stream);
    into_stream.SetPrettyPrint(true);
    into_stream.WriteObjectStart();
    into_stream.WritePropertyName("a");
    // A literal has to reach a text overload; as a pointer it could also convert to bool.
    into_stream.Write("b");
    into_stream.WriteObjectEnd();
    EXPECT_EQ(stream.str(), "{\n\t\"a\": \"b\"\n}");
}

}  // namespace
