/*
 * Checks how JsonMapper::ToObject turns JSON into C++ values and which error text each mismatch
 * gives. A type names its members in a static Fields function, and the mapper reads each value by
 * the declared member's type, converting through importers where token and type differ. The
 * helpers from Records.h wrap single values in an object with the member "v", so that one type can
 * be tested at a time. The last fixture adds custom importers, which are shared by all reads and
 * have to be removed again.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/json/JsonException.h"
#include "data/json/JsonReader.h"
#include "data/json/support/ErrorText.h"
#include "data/mapper/support/Records.h"

namespace mapper_test {
namespace {

using json_test::ErrorText;
using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JsonReader;

// The members cover the kinds that differ on reading: double, float, integer, optional and text.
// The defaults 5 and "s" are not empty, so a test can tell a member that was null from one that
// was absent.
struct Shape {
    double x = 0;
    float y = 0;
    std::int32_t n = 0;
    std::optional<std::int32_t> maybe = 5;
    std::string name = "s";
    static void Fields(MemberVisitor& visitor) {
        visitor.Field("x", &Shape::x);
        visitor.Field("y", &Shape::y);
        visitor.Field("n", &Shape::n);
        visitor.Field("maybe", &Shape::maybe);
        visitor.Field("name", &Shape::name);
    }
};

TEST(JsonMapperRead, ReadsArraysAndListsElementByElement) {
    EXPECT_EQ((JsonMapper::ToObject<std::array<std::int32_t, 3>>("[1,2,3]")), (std::array<std::int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::int32_t>>("[1,2,3]"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::uint8_t>>("[1,255]"), (std::vector<std::uint8_t>{1, 255}));
    // 255 is the largest value that fits; 300 is refused rather than cut down to 44.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<std::vector<std::uint8_t>>("[1,300]"); }),
              "Value was either too large or too small for unsigned char.");
    // A fixed array must be filled exactly: two and four elements both fail, and no default fills
    // the gap.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<std::array<std::int32_t, 3>>("[1,2]"); }),
              "Type std::array<int, 3ul> holds exactly 3 elements");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<std::array<std::int32_t, 3>>("[1,2,3,4]"); }),
              "Type std::array<int, 3ul> holds exactly 3 elements");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Holder<Shape>>(R"({"v":[1]})"); }),
              "Type mapper_test::(anonymous namespace)::Shape can't act as an array");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Holder<std::int32_t>>(R"({"v":[1]})"); }),
              "Type int can't act as an array");
}

TEST(JsonMapperRead, ReadsAFloatTokenOnlyIntoAFloatOrThroughAnImporter) {
    // The token 1.5 is read as a float, and no built-in importer leads from float to double. It is
    // an error even though no digits would be lost.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Shape>(R"({"x":1.5})"); }),
              "Can't assign value '1.5' (type float) to type double");
    EXPECT_EQ(JsonMapper::ToObject<Shape>(R"({"y":1.5})").y, 1.5f);
    // 1E+40 is larger than a float can hold, about 3.4E+38, so the token already is a double and
    // needs no importer.
    EXPECT_EQ(JsonMapper::ToObject<Shape>(R"({"x":1E+40})").x, 1e40) << "beyond the float range the token is a double";
    EXPECT_EQ(JsonMapper::ToObject<Shape>(R"({"x":2})").x, 2.0) << "an int converts to a double";
}

TEST(JsonMapperRead, NullReadsAsAbsentIntoNullableAndReferenceTypesOnly) {
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Shape>(R"({"n":null})"); }),
              "Can't assign null to an Instance of type int");
    // Both members had other defaults, so null really overwrites: the optional becomes empty and
    // the string becomes "".
    const Shape shape = JsonMapper::ToObject<Shape>(R"({"maybe":null,"name":null})");
    EXPECT_EQ(shape.maybe, std::nullopt);
    EXPECT_EQ(shape.name, "");
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::optional<std::int32_t>>>("[1,null]"),
              (std::vector<std::optional<std::int32_t>>{1, std::nullopt}));
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::string>>(R"([null,"a"])"), (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<std::vector<std::int32_t>>("[null]"); }),
              "Can't assign null to an Instance of type int");
    // For a record inside another one null means a fresh record with its defaults, not an error.
    EXPECT_EQ(JsonMapper::ToObject<Holder<Shape>>(R"({"v":null})").v.name, "s") << "a record reads null as a new one";
}

TEST(JsonMapperRead, SkipsAnUndeclaredMemberWholeOrRejectsItWhenAsked) {
    // The unknown member holds an object with an array in it. All of it must be passed over, or
    // "n" would be looked for at the wrong place.
    const std::string text = R"({"m":{"deep":[1,2]},"n":3})";
    EXPECT_EQ(JsonMapper::ToObject<Shape>(text).n, 3);
    JsonReader strict(text);
    // Skipping is a setting of the reader, so the strict case builds its own reader instead of
    // passing the text.
    strict.SetSkipNonMembers(false);
    EXPECT_EQ(ErrorText([&] { JsonMapper::ToObject<Shape>(strict); }),
              "The type mapper_test::(anonymous namespace)::Shape doesn't have the property 'm'");
}

TEST(JsonMapperRead, SkipsAnUndeclaredMemberOfAnyDepthWithoutRecursing) {
    // Deep enough that a skip calling itself for each bracket would run out of stack.
    constexpr std::size_t kDepth = 200000;
    const std::string text = R"({"m":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + R"(,"n":3})";
    EXPECT_EQ(JsonMapper::ToObject<Shape>(text).n, 3);
}

// Nodes nested `count` deep.
std::string NodeChain(int count) {
    std::string text;
    // NodeChain(2) gives {"children":[{"children":[]}]}: all openings first, then as many
    // closings, so the innermost list is empty.
    for (int i = 0; i < count; ++i) text += R"({"children":[)";
    for (int i = 0; i < count; ++i) text += "]}";
    return text;
}

TEST(JsonMapperRead, ARecursiveTypeReadsToTheDepthItWritesAndNoFurther) {
    const Node node = JsonMapper::ToObject<Node>(NodeChain(50));
    // Writing the nodes back and comparing texts checks the whole chain without walking it.
    EXPECT_EQ(JsonMapper::ToJson(node, false), NodeChain(50));
    try {
        // Here the limit has to stop the import with an exception before the nested calls exhaust
        // the stack.
        JsonMapper::ToObject<Node>(NodeChain(100000));
        ADD_FAILURE() << "no error";
    } catch (const JsonException& e) {
        // Only the start of the message is compared, which leaves open the type that was being
        // read when the limit was hit.
        const std::string prefix = "Max allowed object depth reached while trying to import to type ";
        EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix);
    }
}

TEST(JsonMapperRead, ReadsAPropertyWithoutSetterAndDropsIt) {
    struct Access {
        std::int32_t total = 42;
        std::string secret;
        std::int32_t Total() const { return total; }
        void SetSecret(std::string value) { secret = std::move(value); }
        static void Fields(MemberVisitor& visitor) {
            // With a getter alone, the value is read from the JSON and then dropped, so total
            // stays 42 although the text says 7.
            visitor.Property("Total", &Access::Total);
            // The opposite case: no getter, so the property can be set from JSON but has nothing
            // to write out.
            visitor.Property("Secret", nullptr, &Access::SetSecret);
        }
    };
    const Access read = JsonMapper::ToObject<Access>(R"({"Total":7,"Secret":"s"})");
    EXPECT_EQ(read.total, 42);
    EXPECT_EQ(read.secret, "s");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Access>(R"({"Total":"x"})"); }),
              "Can't assign value 'x' (type std::string) to type int")
        << "the dropped value is still converted";
}

TEST(JsonMapperRead, ConvertsMemberNamesToDictionaryKeys) {
    using Numbers = std::map<std::int32_t, std::int32_t>;
    EXPECT_EQ(JsonMapper::ToObject<Numbers>(R"({"1":10,"-2":20})"), (Numbers{{1, 10}, {-2, 20}}));
    // " 1" converts to the number 1 and so meets the first key. The message shows the name as
    // written, hence the two spaces before the digit.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Numbers>(R"({"1":10," 1":20})"); }),
              "An item with the same key has already been added. Key:  1");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Numbers>(R"({"x":1})"); }),
              "The member name 'x' is not a number of type int");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<std::map<std::uint8_t, std::int32_t>>(R"({"300":1})"); }),
              "Value was either too large or too small for unsigned char.");
    // The largest 64-bit unsigned value would not fit a signed number on the way, so the key must
    // be converted as unsigned.
    EXPECT_EQ((JsonMapper::ToObject<std::map<std::uint64_t, bool>>(R"({"18446744073709551615":true})")),
              (std::map<std::uint64_t, bool>{{18446744073709551615u, true}}));
    using Colors = std::map<Color, std::int32_t>;
    // An enumeration key may be a name or a number: "2" is Green. Names must match in case, so
    // "red" is not found.
    EXPECT_EQ(JsonMapper::ToObject<Colors>(R"({"Red":1,"2":2})"), (Colors{{Color::Red, 1}, {Color::Green, 2}}));
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Colors>(R"({"red":1})"); }), "Requested value 'red' was not found.");
}

TEST(JsonMapperRead, ReadsAnEnumerationFromANumberOnly) {
    EXPECT_EQ(ReadBack<Color>(R"({"v":1})"), Color::Red);
    // As a value the name is refused, although the same name works as a dictionary key.
    EXPECT_EQ(ErrorText([] { ReadBack<Color>(R"({"v":"Red"})"); }),
              "Can't assign value 'Red' (type std::string) to type mapper_test::Color");
}

TEST(JsonMapperRead, AppliesATypesImplicitConversionOperator) {
    // A bare number goes through the type's conversion from int, and an object is read member by
    // member. 5000000000 does not fit an int, becomes a long and finds no conversion.
    EXPECT_EQ(ReadBack<Money>(R"({"v":5})").cents, 5);
    EXPECT_EQ(ReadBack<Money>(R"({"v":{"cents":6}})").cents, 6);
    EXPECT_EQ(ErrorText([] { ReadBack<Money>(R"({"v":5000000000})"); }),
              "Can't assign value '5000000000' (type long) to type mapper_test::Money");
}

TEST(JsonMapperRead, ScalarTextsThatDoNotConvertAreErrors) {
    struct Case {
        const char* text;
        std::string error;
    };
    // The last text is a single visible character but takes two UTF-16 units, so it does not fit
    // one char16_t either.
    const Case characters[] = {
        {R"({"v":"ab"})", "String must be exactly one character long."},
        {R"({"v":""})", "String must be exactly one character long."},
        {"{\"v\":\"\\uD83D\\uDE00\"}", "String must be exactly one character long."},
    };
    for (const Case& c : characters) EXPECT_EQ(ErrorText([&] { ReadBack<char16_t>(c.text); }), c.error) << c.text;
    // The month comes first, so 31 cannot be one; hour 24 and 30 February do not exist. The year
    // 3000 is a proper date that the clock cannot hold, and it gets a message of its own.
    const Case dates[] = {
        {R"({"v":"31/01/2020 13:05:09"})", "String '31/01/2020 13:05:09' was not recognized as a valid DateTime."},
        {R"({"v":"01/31/2020 24:00:00"})", "String '01/31/2020 24:00:00' was not recognized as a valid DateTime."},
        {R"({"v":"02/30/2020"})", "String '02/30/2020' was not recognized as a valid DateTime."},
        {R"({"v":"01/01/3000 00:00:00"})", "The date and time '01/01/3000 00:00:00' lies outside the clock's range."},
    };
    for (const Case& c : dates)
        EXPECT_EQ(ErrorText([&] { ReadBack<std::chrono::system_clock::time_point>(c.text); }), c.error) << c.text;
    using namespace std::chrono;
    // White space around the text, single digits and missing seconds are accepted; 1/2 is 2
    // January.
    EXPECT_EQ(ReadBack<system_clock::time_point>(R"({"v":" 1/2/2020 3:04 "})"),
              sys_days(2020y / 1 / 2) + 3h + 4min);
}

TEST(JsonMapperRead, ReadsADecimalFromADoubleToFifteenDigits) {
    // Beyond the float range the token is a double.
    EXPECT_EQ(Written(ReadBack<long double>(R"({"v":1.2345678901234567E-50})")),
              R"({"v":0.)" + std::string(49, '0') + R"(123456789012346})");
}

TEST(JsonMapperRead, ReadsFromTextStreamsAndReaders) {
    std::istringstream stream(R"({"n":4})");
    EXPECT_EQ(JsonMapper::ToObject<Shape>(stream).n, 4);
    const std::string_view two = R"({"n":1} {"n":2})";
    JsonReader reader(two);
    // The reader stops behind the first object, so the next call with the same reader goes on with
    // the second one.
    EXPECT_EQ(JsonMapper::ToObject<Shape>(reader).n, 1);
    EXPECT_EQ(JsonMapper::ToObject<Shape>(reader).n, 2);
    EXPECT_EQ(JsonMapper::ToObject<Shape>("").name, "s") << "nothing to read gives the default";
}

// Without a default constructor the mapper can take this type apart but cannot make one to fill.
// The test wraps it in optional, which can itself start out empty.
struct NoDefault {
    explicit NoDefault(std::int32_t value) : value(value) {}
    std::int32_t value;
    static void Fields(MemberVisitor& visitor) { visitor.Field("value", &NoDefault::value); }
};

TEST(JsonMapperRead, ATypeWithoutParameterlessConstructorIsWrittenButNotRead) {
    EXPECT_EQ(Written(std::optional<NoDefault>(NoDefault(3))), R"({"v":{"value":3}})");
    EXPECT_EQ(ErrorText([] { ReadBack<std::optional<NoDefault>>(R"({"v":{"value":3}})"); }),
              "No parameterless constructor defined for type mapper_test::(anonymous namespace)::NoDefault");
}

TEST(JsonMapperRead, ReadsValuesUpToTheDepthItWrites) {
    const std::string brackets = std::string(101, '[') + std::string(101, ']');
    // The innermost list is empty, so no element has to be read below the 101 brackets. The "1" in
    // the next text lies one step deeper and goes over the limit.
    EXPECT_EQ(JsonMapper::ToObject<Nest<100>::type>(brackets), Chain<100>(false));
    const std::string deeper = std::string(101, '[') + "1" + std::string(101, ']');
    EXPECT_EQ(ErrorText([&] { JsonMapper::ToObject<Nest<100>::type>(deeper); }),
              "Max allowed object depth reached while trying to import to type int");
}

class JsonMapperImporters : public ::testing::Test {
protected:
    // Importers are registered statically and would change the results of later tests, so they are
    // removed even when a test fails halfway.
    ~JsonMapperImporters() override { JsonMapper::UnregisterImporters(); }
};

TEST_F(JsonMapperImporters, CustomImportersComeBeforeTheBaseOnes) {
    // Supplies the missing step from float to double; without it the same text is an error, as the
    // end of this test shows again.
    JsonMapper::RegisterImporter<float, double>([](const float& value) { return double{value}; });
    EXPECT_EQ(JsonMapper::ToObject<Shape>(R"({"x":1.5})").x, 1.5);
    // The base conversion would refuse 300 for a byte. The custom one takes its place and yields
    // 300 - 256 = 44.
    JsonMapper::RegisterImporter<std::int32_t, std::uint8_t>([](const std::int32_t& value) {
        return static_cast<std::uint8_t>(value % 256);
    });
    EXPECT_EQ(ReadBack<std::uint8_t>(R"({"v":300})"), 44);
    // Both errors must return afterwards, which shows that registering replaced no built-in
    // conversion for good.
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Shape>(R"({"x":1.5})"); }),
              "Can't assign value '1.5' (type float) to type double");
    EXPECT_EQ(ErrorText([] { ReadBack<std::uint8_t>(R"({"v":300})"); }),
              "Value was either too large or too small for unsigned char.");
}

}  // namespace
}  // namespace mapper_test
