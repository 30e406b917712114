/*
 * Checks the JSON that ExtensionMethods writes for maps, sets, lists and colours, the readers for
 * the two kinds of stored map, and the helper that numbers a free place. A map becomes an array of
 * key and value objects, which gives its entries an order in the text, and a reader fed with the
 * writer's text has to return an equal map. Whole texts are compared, so a changed name, order or
 * space fails.
 */
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/json/JsonException.h"
#include "progress/ExtensionMethods.h"

namespace {

using ZOdirid::Data::Json::JsonException;

TEST(ExtensionMethods, StarMapTextKeepsTheMapsOrderBothWays) {
    const Dictionary<int> stars{{101, 0}, {102, -1}};
    const std::string text = ExtensionMethods::ToJson_Int_Int(stars)->ToString();
    EXPECT_EQ(text, R"([{"dict_key":101,"dict_value":0},{"dict_key":102,"dict_value":-1}])");
    EXPECT_EQ(ExtensionMethods::FromJson_Int_Int(text), stars);
    EXPECT_EQ(ExtensionMethods::ToJsonDic(stars)->ToString(), text);

    // The keys fall here, since rising keys would look the same after a sort.
    const Dictionary<int> backwards{{440, 3}, {101, 1}};
    EXPECT_EQ(ExtensionMethods::FromJson_Int_Int(ExtensionMethods::ToJson_Int_Int(backwards)->ToString()), backwards);
}

TEST(ExtensionMethods, ItemLevelTextRoundTrips) {
    const Dictionary<std::vector<int>> levels{{1, {1, 2, 3}}, {2, {}}};
    const std::string text = ExtensionMethods::DictIntToIntArr(levels)->ToString();
    EXPECT_EQ(text, R"([{"dict_key":1,"dict_value":[1,2,3]},{"dict_key":2,"dict_value":[]}])");
    EXPECT_EQ(ExtensionMethods::DictFromJson(text), levels);
}

TEST(ExtensionMethods, ReadersRejectDuplicateKeysAndMalformedText) {
    // A repeated key is well-formed JSON and has its own exception type; the later value does not
    // replace the earlier one.
    EXPECT_THROW(ExtensionMethods::FromJson_Int_Int(R"([{"dict_key":1,"dict_value":0},{"dict_key":1,"dict_value":2}])"),
                 std::invalid_argument);
    EXPECT_THROW(ExtensionMethods::DictFromJson(R"([{"dict_key":1,"dict_value":[1]},{"dict_key":1,"dict_value":[2]}])"),
                 std::invalid_argument);
    // Empty text, text cut short, an object in place of the array, an entry without its value or
    // its key, and a bare number as entry.
    for (const char* bad : {"", "[{\"dict_key\":1,", "{}", R"([{"dict_key":1}])", R"([{"dict_value":1}])", "[1]"})
        EXPECT_THROW(ExtensionMethods::FromJson_Int_Int(bad), JsonException) << bad;
    EXPECT_THROW(ExtensionMethods::DictFromJson(R"([{"dict_key":1,"dict_value":3}])"), JsonException);
}

TEST(ExtensionMethods, OtherMapsSetsAndValuesAsJson) {
    using E = ExtensionMethods;
    // The value type chooses the names: int gives gameDiff and maxLevel, bool gives levelId and
    // isLocked. Sets come out in rising order, and a colour's fourth component, 0.25, is not
    // written.
    const std::vector<std::pair<std::string, std::string>> cases{
        {E::ToJson(Dictionary<int>{{2, 40}})->ToString(), R"([{"gameDiff":2,"maxLevel":40}])"},
        {E::ToJson(Dictionary<bool>{{7, true}, {8, false}})->ToString(),
         R"([{"levelId":7,"isLocked":true},{"levelId":8,"isLocked":false}])"},
        {E::ToJson(Dictionary<std::vector<int>>{{1, {3, 4}}})->ToString(), R"([{"gameDiff":1,"levelList":[3,4]}])"},
        {E::ToJson(std::set<std::string>{"b", "a"})->ToString(), R"(["a","b"])"},
        {E::ToJson(std::set<int>{5, -1})->ToString(), "[-1,5]"},
        {E::ToJson(engine::gui::Color{1, 0.5f, 0, 0.25f})->ToString(), "[1.0,0.5,0.0]"},
        {E::ListToJson(std::vector<int>{9, 8})->ToString(), "[9,8]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(ExtensionMethods, SequenceIndexMarksTheFirstFreeOfFourPlaces) {
    // Index 1 is the first zero and receives its one-based place, 2; the zero after it stays.
    std::array<int, 4> places{3, 0, 0, 5};
    EXPECT_EQ(ExtensionMethods::GetCutSeqIndex(places), 2);
    EXPECT_EQ(places, (std::array<int, 4>{3, 2, 0, 5}));

    // The only zero is the fifth entry, beyond the four places searched, so the result is 0 and
    // nothing is written.
    std::array<int, 5> full{1, 1, 1, 1, 0};
    EXPECT_EQ(ExtensionMethods::GetCutSeqIndex(full), 0);
    EXPECT_EQ(full, (std::array<int, 5>{1, 1, 1, 1, 0}));
}

}  // namespace
