/*
 * Checks the text that JsonMapper::ToJson produces and the errors it raises. A type's Fields
 * function tells the mapper which members to write, and they go to a JsonWriter: either a shared
 * one whose text ToJson returns, or one that the caller passes in and finishes. The shared writer
 * and the registered exporters both outlive a call, so the later tests look at what carries over
 * from one call to the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/json/JsonWriter.h"
#include "data/json/support/ErrorText.h"
#include "data/mapper/support/Records.h"

namespace mapper_test {
namespace {

using json_test::ErrorText;
using ZOdirid::Data::Json::JsonWriter;

struct Sample {
    std::string b = "x";
    std::int32_t hidden = 9;
    std::int32_t c = 2;
    std::int32_t A() const { return a_; }
    void SetA(std::int32_t value) { a_ = value; }
    static void Fields(MemberVisitor& visitor) {
        visitor.Field("b", &Sample::b);
        visitor.Field(JsonIgnoreAttribute{}, "hidden", &Sample::hidden);
        // Declared between two fields, yet written before both, as properties go first: the calls
        // b, a, c give a, b, c.
        visitor.Property("a", &Sample::A, &Sample::SetA);
        visitor.Field("c", &Sample::c);
    }

private:
    std::int32_t a_ = 1;
};

TEST(JsonMapperWrite, WritesPropertiesFirstThenFieldsEachInDeclarationOrderWithoutMarkedMembers) {
    EXPECT_EQ(JsonMapper::ToJson(Sample{}, false), R"({"a":1,"b":"x","c":2})");
}

struct Access {
    std::string secret;
    std::int32_t Total() const { return 42; }
    void SetSecret(const std::string& value) { secret = value; }
    static void Fields(MemberVisitor& visitor) {
        visitor.Property("Total", &Access::Total);
        // The null getter makes this property write-only, so the "s" that the test stores must not
        // show up in the text.
        visitor.Property("Secret", nullptr, &Access::SetSecret);
    }
};

TEST(JsonMapperWrite, LeavesOutAPropertyThatCannotBeRead) {
    EXPECT_EQ(JsonMapper::ToJson(Access{"s"}, false), R"({"Total":42})");
}

struct Counter {
    // Both members are static, so reading a Counter changes them for the whole program. The test
    // therefore checks the written text before it calls ToObject.
    inline static std::int32_t instances = 3;
    inline static std::string label = "c";
    static std::string Label() { return label; }
    static void SetLabel(std::string value) { label = std::move(value); }
    static void Fields(MemberVisitor& visitor) {
        visitor.Property("Label", &Counter::Label, &Counter::SetLabel);
        visitor.Field("instances", &Counter::instances);
    }
};

TEST(JsonMapperWrite, WritesAndReadsStaticMembersAsMembersOfEachValue) {
    EXPECT_EQ(JsonMapper::ToJson(Counter{}, false), R"({"Label":"c","instances":3})");
    JsonMapper::ToObject<Counter>(R"({"Label":"d","instances":4})");
    EXPECT_EQ(Counter::label, "d");
    EXPECT_EQ(Counter::instances, 4);
}

TEST(JsonMapperWrite, WritesValuesUpToADepthOf100) {
    // Chain<100> puts 100 arrays around one list, hence 101 brackets. Counting the outermost array
    // as depth 0, that list lies at depth 100 and is still allowed; a number inside it would be at
    // 101 and is refused.
    const std::string brackets = std::string(101, '[') + std::string(101, ']');
    EXPECT_EQ(JsonMapper::ToJson(Chain<100>(false), false), brackets) << "an empty list inside 100 arrays";
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(Chain<100>(true), false); }),
              "Max allowed object depth reached while trying to export from type int");
}

TEST(JsonMapperWrite, TopLevelMustBeAnObjectOrArrayAndPresent) {
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(std::string("x"), false); }), "Can't add a value here");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(std::int32_t{5}, false); }), "Can't add a value here");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(std::optional<Sample>(), false); }), "obj");
    EXPECT_EQ(JsonMapper::ToJson(std::optional<Sample>(Sample{}), false), R"({"a":1,"b":"x","c":2})");
}

TEST(JsonMapperWrite, ADecimalWithoutNumberTextIsAnError) {
    EXPECT_EQ(ErrorText([] { Written(std::numeric_limits<long double>::quiet_NaN()); }),
              "Can't write NaN or an infinity as a JSON number");
    EXPECT_EQ(ErrorText([] { Written(-std::numeric_limits<long double>::infinity()); }),
              "Can't write NaN or an infinity as a JSON number");
}

TEST(JsonMapperWrite, ResetsTheSharedWriterForEachUseAlsoAfterAnError) {
    // The four calls depend on their order: indented output, an error, then compact and indented
    // output again. Indentation or a half-finished state left in the shared writer would show in
    // the next text.
    EXPECT_EQ(JsonMapper::ToJson(Holder<std::int32_t>{4}, true), "{\n\t\"v\": 4\n}");
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(std::string("x"), true); }), "Can't add a value here");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<std::int32_t>{1, 2}, false), "[1,2]");
    EXPECT_EQ(JsonMapper::ToJson(Holder<std::vector<std::int32_t>>{{1}}, true), "{\n\t\"v\": [\n\t\t1\n\t]\n}");
}

TEST(JsonMapperWrite, WritesIntoTheCallersWriter) {
    JsonWriter writer;
    writer.WriteArrayStart();
    JsonMapper::ToJson(Holder<std::int32_t>{1}, writer);
    // A bare number and an empty optional are accepted here, unlike at the top level, because the
    // open array gives them a place; the optional becomes null.
    JsonMapper::ToJson(std::int32_t{7}, writer);
    JsonMapper::ToJson(std::optional<std::int32_t>(), writer);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), R"([{"v":1},7,null])");
}

TEST(JsonMapperWrite, AMemberNameDeclaredTwiceIsAnError) {
    struct Twice {
        std::int32_t a = 0;
        std::int32_t A() const { return a; }
        static void Fields(MemberVisitor& visitor) {
            visitor.Field("a", &Twice::a);
            visitor.Property("a", &Twice::A);
        }
    };
    // The message holds the full C++ name of the type, including the class that TEST generates, so
    // renaming this test changes the expected text.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToJson(Twice{}, false); }),
              "The type mapper_test::(anonymous namespace)::JsonMapperWrite_AMemberNameDeclaredTwiceIsAnError_Test::"
              "TestBody()::Twice declares the member \"a\" twice");
}

class JsonMapperExporters : public ::testing::Test {
protected:
    // GoogleTest destroys the fixture even after a failed test, so registered exporters don't
    // reach the next one.
    ~JsonMapperExporters() override { JsonMapper::UnregisterExporters(); }
};

TEST_F(JsonMapperExporters, CustomExportersReplaceBaseExportersAndRecordsButNotTheJsonKinds) {
    JsonMapper::RegisterExporter<std::uint8_t>([](std::uint8_t, JsonWriter& writer) { writer.Write("first"); });
    // A second registration for one type replaces the first: 7 gives "byte 7", not "first".
    JsonMapper::RegisterExporter<std::uint8_t>(
        [](std::uint8_t value, JsonWriter& writer) { writer.Write("byte " + std::to_string(value)); });
    JsonMapper::RegisterExporter<Sample>([](const Sample& value, JsonWriter& writer) { writer.Write(value.b); });
    // This registration and the two after it raise no error but have no effect: the int, string
    // and list below keep their plain JSON form.
    JsonMapper::RegisterExporter<std::int32_t>([](std::int32_t, JsonWriter& writer) { writer.Write("int"); });
    JsonMapper::RegisterExporter<std::string>([](const std::string&, JsonWriter& writer) { writer.Write("text"); });
    JsonMapper::RegisterExporter<std::vector<std::int32_t>>(
        [](const std::vector<std::int32_t>&, JsonWriter& writer) { writer.Write("list"); });

    EXPECT_EQ(Written(std::uint8_t{7}), R"({"v":"byte 7"})");
    EXPECT_EQ(Written(Sample{}), R"({"v":"x"})");
    EXPECT_EQ(Written(std::int32_t{5}), R"({"v":5})");
    EXPECT_EQ(Written(std::string("s")), R"({"v":"s"})");
    EXPECT_EQ(Written(std::vector<std::int32_t>{1}), R"({"v":[1]})");

    JsonMapper::UnregisterExporters();
    EXPECT_EQ(Written(std::uint8_t{7}), R"({"v":7})");
    EXPECT_EQ(Written(Sample{}), R"({"v":{"a":1,"b":"x","c":2}})");
}

TEST_F(JsonMapperExporters, AnExporterMayUseTheSharedWriterItself) {
    JsonMapper::RegisterExporter<Money>([](const Money& value, JsonWriter& writer) {
        // Runs while the outer ToJson is still writing, so the inner call must leave that text
        // intact. The inner object arrives as a string, hence the escaped quotes. Wrapping the
        // cents matters: a Holder<Money> would call this exporter again without end.
        writer.Write(JsonMapper::ToJson(Holder<std::int64_t>{value.cents}, false));
    });
    EXPECT_EQ(Written(Money{5}), R"({"v":"{\"v\":5}"})");
}

}  // namespace
}  // namespace mapper_test
