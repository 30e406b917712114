/*
 * Checks how JSON files become typed data assets. An asset type binds JSON names to its members
 * through a static function, and the loader fills a default-constructed object from the file, so
 * members the file leaves out keep their initial values. Content that does not fit is reported as
 * a load error naming the asset and the field, while a faulty declaration in C++ is a logic error.
 * The tests write files into a temporary directory that serves as the resource root, which is
 * static state they set and clear around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/TempDir.h"
#include "data/json/FieldVisitor.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/BuiltinResources.h"

namespace {

using engine::res::AssetLoadError;
using engine::res::BuiltinResources;
using ZOdirid::Data::Json::FieldVisitor;

// A data asset with a field of every kind, each with a default that shows when it is left alone.
struct Tuning final : engine::res::Asset {
    bool enabled = true;
    std::int32_t count = 7;
    std::int64_t big = -1;
    float speed = 1.5f;
    double ratio = 0.25;
    std::string label = "default";
    std::vector<std::string> names{"a"};
    std::vector<std::int32_t> levels;

    // Binds each JSON name to a member pointer. The member's type decides which JSON values are
    // accepted, so changing a type here also changes the errors expected below.
    static void Fields(FieldVisitor& v) {
        v.Field("enabled", &Tuning::enabled);
        v.Field("count", &Tuning::count);
        v.Field("big", &Tuning::big);
        v.Field("speed", &Tuning::speed);
        v.Field("ratio", &Tuning::ratio);
        v.Field("label", &Tuning::label);
        v.Field("names", &Tuning::names);
        v.Field("levels", &Tuning::levels);
    }
};

class DataAssetLoaderTest : public testing::Test {
protected:
    void SetUp() override { BuiltinResources::SetRoot(dir_.Path()); }
    // The root outlives the fixture, so it is cleared to keep a later test from looking into this
    // directory.
    void TearDown() override { BuiltinResources::SetRoot({}); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    void Put(const std::string& name, const std::string& json) { std::ofstream(dir_ / (name + ".json")) << json; }
    // The error of loading that JSON, or "" when it loads.
    std::string ErrorOf(const std::string& json) {
        // Counting up gives each case its own file and asset name, so no case can be answered with
        // the asset of an earlier one.
        const std::string name = "case" + std::to_string(++cases_);
        Put(name, json);
        BuiltinResources::SetRoot(dir_.Path());  // lists the directory again
        try {
            BuiltinResources::Load<Tuning>(name);
            return "";
        } catch (const AssetLoadError& e) {
            const std::string text = e.what();
            // For the first case this begins with: The asset "case1", followed by the directory
            // and file name in parentheses.
            const std::string prefix = "The asset \"" + name + "\" (" + dir_.Path().filename().string() + "/" + name + ".json)";
            // Cutting off the prefix lets the table hold only the part that differs. If the prefix
            // is wrong, the whole text is returned and the comparison fails with the full message
            // visible.
            return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
        }
    }

    engine::io::TempDir dir_;
    int cases_ = 0;
};

TEST_F(DataAssetLoaderTest, MembersSetTheirFieldsAndTheRestKeepTheirDefaults) {
    // "enabled" is left out on purpose to show its default surviving. The value of "big" does not
    // fit in 32 bits.
    Put("tuning", R"({"count": 3, "big": 5000000000, "speed": 2.5, "ratio": 0.1, "names": ["x", "y"],
                     "levels": [1, 2, 3], "label": "\u4e2d"})");
    auto tuning = BuiltinResources::Load<Tuning>("tuning");
    ASSERT_TRUE(tuning);
    EXPECT_TRUE(tuning->enabled);
    EXPECT_EQ(tuning->count, 3);
    EXPECT_EQ(tuning->big, 5000000000);
    EXPECT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->ratio, 0.1);  // exactly the written decimal, though the reader took it as a float
    EXPECT_EQ(tuning->label, "\u4e2d");
    // The list from the file replaces the default {"a"}; it is not appended to it.
    EXPECT_EQ(tuning->names, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(tuning->levels, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(tuning->Name(), "tuning");
    // A second load under the same name gives the same object, not another copy.
    EXPECT_EQ(BuiltinResources::Load<Tuning>("tuning").Get(), tuning.Get());
}

TEST_F(DataAssetLoaderTest, NumbersOfOtherWidthsFitWhereNothingIsLost) {
    // The whole number 3 is accepted for a float, 1e300 fits only a double, and -2147483648 is the
    // lowest value an Int32 can hold.
    Put("widths", R"({"speed": 3, "ratio": 1e300, "big": 12, "count": -2147483648, "enabled": false})");
    auto tuning = BuiltinResources::Load<Tuning>("widths");
    EXPECT_EQ(tuning->speed, 3.0f);
    EXPECT_EQ(tuning->ratio, 1e300);
    EXPECT_EQ(tuning->big, 12);
    EXPECT_EQ(tuning->count, std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(tuning->enabled);
}

TEST_F(DataAssetLoaderTest, BadContentIsAnErrorNamingTheAssetAndTheField) {
    // Several cases sit just outside what a type holds: 2147483648 is one more than the largest
    // Int32, and 1e300 is far above the largest float, about 3.4e38. List items count from 0, so
    // the 2 in ["x", 2] is item 1.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"cuont": 3})", ": there is no field \"cuont\""},
        {R"({"count": "3"})", ": the field \"count\" takes an Int32, not a string"},
        {R"({"count": 1.5})", ": the field \"count\" takes an Int32, not the number 1.5"},
        {R"({"count": 2147483648})", ": the field \"count\" takes an Int32, not the number 2147483648"},
        {R"({"count": null})", ": the field \"count\" takes an Int32, not null"},
        {R"({"speed": true})", ": the field \"speed\" takes a Single, not a boolean"},
        {R"({"speed": 1e300})", ": the field \"speed\" takes a Single, not the number 1E+300"},
        {R"({"enabled": 1})", ": the field \"enabled\" takes a Boolean, not the number 1"},
        {R"({"label": ["x"]})", ": the field \"label\" takes a String, not an array"},
        {R"({"names": "x"})", ": the field \"names\" takes a List<String>, not a string"},
        {R"({"names": ["x", 2]})", ": the field \"names\" item 1 takes a String, not the number 2"},
        {R"({"levels": [{}]})", ": the field \"levels\" item 0 takes an Int32, not an object"},
        {R"([1, 2])", " is not a JSON object"},
        {"", " is not a JSON object"},
        {R"({"count": )", " is not valid JSON: "},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.json);
        // Only the start is compared, because the message for malformed JSON goes on with the
        // parser's own words.
        EXPECT_TRUE(error.starts_with(c.error)) << c.json << "\n  gave: " << error;
    }
}

TEST_F(DataAssetLoaderTest, AFieldDeclaredTwiceIsAProgrammingError) {
    // The type itself is at fault, so the error has to come even though the JSON "{}" names no
    // field.
    struct Twice final : engine::res::Asset {
        std::int32_t a = 0;
        static void Fields(FieldVisitor& v) {
            v.Field("a", &Twice::a);
            v.Field("a", &Twice::a);
        }
    };
    Put("twice", "{}");
    BuiltinResources::SetRoot(dir_.Path());
    try {
        BuiltinResources::Load<Twice>("twice");
        // Reached only if loading succeeds. An exception of another kind leaves the try block and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("declares the field \"a\" twice"), std::string::npos) << e.what();
    }
}

}  // namespace
