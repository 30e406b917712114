/*
 * Checks a JSON array token against small parsed texts and hand-built tokens, comparing results by
 * value, by written text or by exact error message. Tokens travel as shared pointers, and an empty
 * pointer handed to a storing call ends up as a JSON null. Several bodies edit one array step by
 * step, so later expectations depend on the edits before them and the statements must keep their
 * order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JIndexOutOfRangeException.h"
#include "data/json/JInt.h"
#include "data/json/JNull.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"
#include "support/ErrorText.h"
#include "support/TreeText.h"

namespace json = ZOdirid::Data::Json;
using json::JArray;
using json::JToken;
using json::JTokenPtr;
using json_test::ErrorText;
using json_test::TreeText;

namespace {

JTokenPtr Int(int value) { return std::make_shared<json::JInt>(value); }

TEST(JArray, LookupsByNameAndIndex) {
    const auto object = json::JObject::Parse(R"({"list":[10,20]})");
    // The array keeps the member name it had in the object, which is why the error texts below end
    // in name="list".
    const auto array = (*object)["list"]->AsArray();
    // A text key is read as a number when it is one: "1" selects index 1 and gives 20, while "one"
    // throws.
    EXPECT_EQ((*array)["1"]->AsInt(), 20);
    EXPECT_EQ(ErrorText([&] { (*array)["one"]; }), "Try to do Get[string]() on Array token! (name=\"list\")");
    EXPECT_EQ(ErrorText([&] { (*array)[2]; }), "Index 2 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(ErrorText([&] { (*array)[-1]; }), "Index -1 out of array range! (count=2,name=\"list\")");
    // Set does not append. With two items, index 2 already throws, whereas Insert accepts an index
    // equal to the count.
    EXPECT_THROW(array->Set(2, Int(1)), json::JIndexOutOfRangeException);
    EXPECT_EQ(ErrorText([&] { array->Set("x", Int(1)); }), "Try to do Set[string]() on Array token! (name=\"list\")");
    array->Set("0", nullptr);
    EXPECT_EQ(array->ToString(), "[null,20]");
}

TEST(JArray, ListOperations) {
    auto array = std::make_shared<JArray>();
    EXPECT_FALSE(array->First());
    EXPECT_FALSE(array->Last());
    array->Add(Int(1));
    array->Add(nullptr);
    array->Insert(0, Int(0));
    // The array holds 0, 1 and null here, so index 3 equals the count and the insertion lands at
    // the end.
    array->Insert(3, std::make_shared<json::JString>("end"));
    EXPECT_EQ(array->ToString(), R"([0,1,null,"end"])");
    // With four items, 4 is the last index Insert would take and 3 the last for RemoveAt, so these
    // calls sit one past each limit.
    EXPECT_THROW(array->Insert(5, Int(9)), std::out_of_range);
    EXPECT_THROW(array->RemoveAt(4), std::out_of_range);
    // The search goes by class and value, not by pointer: a fresh JInt 1 is found, but a JLong 1
    // is not.
    EXPECT_EQ(array->IndexOf(Int(1)), 1);
    EXPECT_EQ(array->IndexOf(std::make_shared<json::JNull>()), 2);
    EXPECT_EQ(array->IndexOf(std::make_shared<json::JLong>(1)), -1);
    EXPECT_TRUE(array->Contains(std::make_shared<json::JString>("end")));
    EXPECT_TRUE(array->Remove(Int(1)));
    EXPECT_FALSE(array->Remove(Int(1)));
    array->RemoveAt(0);
    EXPECT_EQ(array->ToString(), R"([null,"end"])");
    EXPECT_EQ(array->Last()->AsString(), "end");
    EXPECT_FALSE(array->IsReadOnly());

    std::vector<JTokenPtr> target(3);
    // Two items remain, so offset 1 fills slots 1 and 2 of the three. Offset 2 would need a fourth
    // slot and throws.
    array->CopyTo(target, 1);
    EXPECT_EQ(target[2], array->Last());
    EXPECT_THROW(array->CopyTo(target, 2), std::out_of_range);
    array->Clear();
    EXPECT_EQ(array->Count(), 0);
}

TEST(JArray, RangesAndConversions) {
    const JArray from_range(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(TreeText(from_range.Copy()), "['a','b']");
    auto array = std::make_shared<JArray>();
    array->AddRange(std::vector<double>{1.5});
    array->AddRange(std::vector<JTokenPtr>{Int(2), nullptr});
    EXPECT_EQ(TreeText(array), "[d1.5,i2,null]");
    // The converter sees 1.5, 2 and null in turn: 1.5 is cut to 1, and null falls back to -1.
    EXPECT_EQ(array->ToArray<int>([](const JTokenPtr& t) { return t->OptInt(-1); }), (std::vector<int>{1, 2, -1}));
    // Without a converter, ToArray yields one zero per item, while ToList below yields an empty
    // list.
    EXPECT_EQ(array->ToArray<int>(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(array->ToList<std::string>([](const JTokenPtr& t) { return t->ToString(); }),
              (std::vector<std::string>{"1.5", "2", "null"}));
    EXPECT_TRUE(array->ToList<int>().empty());

    // The lambda's result type is JTokenPtr because the conditional converts nullptr to it; the
    // empty pointer made for 2 is written as null.
    const auto made = JArray::From(std::vector<int>{1, 2}, [](int n) { return n == 1 ? Int(10) : nullptr; });
    EXPECT_EQ(made->ToString(), "[10,null]");
}

// Gives JArray::From an item type that builds its own object, so no converter is passed, whether
// the items are held by value or by shared pointer.
struct Reward : json::IToJson {
    int coins;
    explicit Reward(int c) : coins(c) {}
    json::JObjectPtr ToJson() const override {
        auto object = std::make_shared<json::JObject>();
        object->Set("coins", Int(coins));
        return object;
    }
};

TEST(JArray, FromItemsThatTurnThemselvesIntoObjects) {
    const std::vector<Reward> values{Reward(1), Reward(2)};
    EXPECT_EQ(JArray::From(values)->ToString(), R"([{"coins":1},{"coins":2}])");
    const std::vector<std::shared_ptr<Reward>> pointers{std::make_shared<Reward>(3)};
    EXPECT_EQ(JArray::From(pointers)->ToString(), R"([{"coins":3}])");
}

TEST(JArray, MergeGoesIndexByIndex) {
    // By index: 1 becomes 9, [2,3] takes 8 in its first slot, the two objects are united, "keep"
    // gives way to an object of another kind, and "extra" has no counterpart and stays.
    const auto target = JArray::Parse(R"([1,[2,3],{"a":1},"keep","extra"])");
    const auto other = JArray::Parse(R"([9,[8],{"b":2},{"c":3}])");
    EXPECT_EQ(&target->Merge(*other), target.get());
    EXPECT_EQ(target->ToString(), R"([9,[8,3],{"a":1,"b":2},{"c":3},"extra"])");
    const auto longer = JArray::Parse("[1]");
    longer->Merge(*JArray::Parse("[1,[2]]"));
    EXPECT_EQ(longer->ToString(), "[1,[2]]");
}

TEST(JArray, CopyMakesNewInnerArrays) {
    const auto source = JArray::Parse("[1,[2]]");
    const JTokenPtr copy = source->Copy();
    EXPECT_EQ(copy->ToString(), "[1,[2]]");
    // Comparing the shared pointers checks identity, so a copy that shared the inner array would
    // fail here though its text matched.
    EXPECT_NE((*copy)[1], (*source)[1]);
    EXPECT_EQ(source->Count(), 2);
}

}  // namespace
