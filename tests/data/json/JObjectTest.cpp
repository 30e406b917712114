/*
 * Checks a JSON object token as an ordered map from names to tokens, and as the starting point for
 * dotted paths, merging and deep copying. Objects are parsed from short texts or filled by hand,
 * then compared through their written text, which also fixes the order of members. Where sharing
 * matters, the shared pointers themselves are compared, since equal text would not tell a copy
 * from the same token.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/JArray.h"
#include "data/json/JInt.h"
#include "data/json/JNull.h"
#include "data/json/JObject.h"
#include "data/json/JString.h"
#include "support/ErrorText.h"
#include "support/TreeText.h"

namespace json = ZOdirid::Data::Json;
using json::JObject;
using json::JToken;
using json::JTokenPtr;
using json_test::ErrorText;
using json_test::TreeText;

namespace {

json::JObjectPtr Object(const std::string& text) { return JObject::Parse(text); }

TEST(JObject, MissingMemberIsANoneCarryingTheName) {
    const auto object = Object(R"({"a":1})");
    // A lookup that finds nothing returns a real token, not an empty pointer, and does not add a
    // member: the count below is still 1.
    const JTokenPtr missing = (*object)["missing"];
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsNone());
    EXPECT_EQ(missing->Name(), "missing");
    EXPECT_FALSE(missing->IsValid());
    EXPECT_EQ(missing->OptInt(7), 7);
    EXPECT_EQ(object->Count(), 1);
}

TEST(JObject, LookupsOnANoneOrValueThrowNamingTheOperation) {
    const auto object = Object(R"({"n":1})");
    // The first lookup succeeds and yields a None named "x"; the second, made on that None, throws
    // and reports the name it carries.
    EXPECT_EQ(ErrorText([&] { (*(*object)["x"])["y"]; }), "Try to do Get[string]() on None token! (name=\"x\")");
    EXPECT_EQ(ErrorText([&] { (*(*object)["n"])[0]; }), "Try to do Get[int]() on Number token! (name=\"n\")");
    EXPECT_EQ(ErrorText([&] { (*object)["n"]->Set("k", nullptr); }),
              "Try to do Set[string]() on Number token! (name=\"n\")");
    EXPECT_EQ(ErrorText([&] { (*object)["n"]->Set(0, nullptr); }), "Try to do Set[int]() on Number token! (name=\"n\")");
    EXPECT_EQ(ErrorText([&] { (*object)["n"]->Count(); }), "Try to do Count() on Number token! (name=\"n\")");
}

TEST(JObject, StoringAnEmptyPointerStoresANull) {
    auto object = std::make_shared<JObject>();
    object->Set("a", nullptr);
    EXPECT_TRUE((*object)["a"]->IsNull());
    EXPECT_FALSE((*object)["a"]->IsValid());
    EXPECT_EQ(object->ToString(), R"({"a":null})");
}

TEST(JObject, StoresNameTheTokenAndKeepThePlaceOfAReplacedName) {
    auto object = std::make_shared<JObject>();
    // An integer key is stored as its decimal text, so 3 and "3" address the same member, and the
    // Set with "3" below replaces this one in place.
    object->Set(3, std::make_shared<json::JInt>(1));
    object->Add("b", std::make_shared<json::JInt>(2));
    const auto replacement = std::make_shared<json::JInt>(9);
    object->Set("3", replacement);
    // Storing writes the key into the token itself, so the caller's own pointer sees the new name.
    EXPECT_EQ(replacement->Name(), "3");
    EXPECT_EQ(object->ToString(), R"({"3":9,"b":2})");
    EXPECT_EQ((*object)[3]->AsInt(), 9);
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"3", "b"}));
    EXPECT_TRUE(object->Remove("3"));
    EXPECT_FALSE(object->Remove("3"));
    // After the removal, a new name goes to the end, behind "b".
    object->Add("c", nullptr);
    EXPECT_EQ(object->ToString(), R"({"b":2,"c":null})");
    std::string names;
    for (const JTokenPtr& member : *object) names += member->Name();
    EXPECT_EQ(names, "bc");
    object->Clear();
    EXPECT_EQ(object->ToString(), "{}");
}

TEST(JObject, ManyMembersAreFoundReplacedAndRemoved) {
    auto object = std::make_shared<JObject>();
    for (int i = 0; i < 200; ++i) object->Set(std::string("k").append(std::to_string(i)), std::make_shared<json::JInt>(i));
    // Replacing k7 leaves the count alone, so 200 stores and one removal give 199.
    object->Set("k7", std::make_shared<json::JInt>(-7));
    EXPECT_TRUE(object->Remove("k100"));
    EXPECT_EQ(object->Count(), 199);
    EXPECT_EQ((*object)["k7"]->AsInt(), -7);
    EXPECT_EQ((*object)["k150"]->AsInt(), 150);
    EXPECT_TRUE((*object)["k100"]->IsNone());
    // Names k0 to k99 fill positions 0 to 99. With k100 gone, the members behind it move up one
    // place, so position 100 holds k101.
    EXPECT_EQ(object->Keys()[100], "k101");
}

TEST(JObject, ASharedTokenIsWrittenUnderEachKey) {
    auto object = std::make_shared<JObject>();
    const auto shared = std::make_shared<json::JInt>(1);
    object->Set("first", shared);
    object->Set("second", shared);
    // A token has room for one name, so the second store overwrites the first. The written text
    // still shows both keys, which therefore cannot come from the token's name.
    EXPECT_EQ(shared->Name(), "second");
    EXPECT_EQ(object->ToString(), R"({"first":1,"second":1})");
    EXPECT_EQ(object->Copy()->ToString(), R"({"first":1,"second":1})");
}

TEST(JObject, PathsWalkNamesSeparatedByDots) {
    const auto object = Object(R"({"a":{"b":5},"list":[10,{"c":true}]})");
    EXPECT_EQ(object->Get("a.b")->AsInt(), 5);
    // A path step on an array is read as an index: "list", then item 1, then its member "c".
    EXPECT_EQ(object->Get("list.1.c")->AsBool(), true);
    EXPECT_EQ(object->Get("a")->Count(), 1);
    // Unlike chained brackets, a path does not throw when a step is missing: "a" is absent, the
    // walk goes on, and the result is named after the last step.
    EXPECT_EQ(Object("{}")->Get("a.b")->Name(), "b");
    // The value 5 at "a.b" has no members, yet the further step gives a token named "c" instead of
    // an error.
    EXPECT_EQ(object->Get("a.b.c")->Name(), "c");
    // Called on a plain value, Get does not split the path, and the result carries the whole text
    // as its name.
    EXPECT_EQ(std::make_shared<json::JInt>(1)->Get("x.y")->Name(), "x.y");
    // An array step that is not a number is still an error, even inside a path.
    EXPECT_EQ(ErrorText([&] { object->Get("list.one"); }), "Try to do Get[string]() on Array token! (name=\"list\")");
}

TEST(JObject, MergeCombinesMembersAndArraysIndexByIndex) {
    const auto target = Object(R"({"a":{"p":1},"b":[1,2,3],"n":{"x":1}})");
    const auto other = Object(R"({"a":{"q":2},"b":[9],"c":true,"n":5})");
    EXPECT_EQ(&target->Merge(*other), target.get());
    // Objects are united, [9] replaces just the first item of "b", and "n" changes from an object
    // to 5 without losing its place. The new name "c" goes last.
    EXPECT_EQ(target->ToString(), R"({"a":{"p":1,"q":2},"b":[9,2,3],"n":5,"c":true})");
    (*other)["a"]->Set("q", nullptr);
    EXPECT_EQ((*(*target)["a"])["q"]->AsInt(), 2) << "merged members are copies";
    // Source and target are the same object here, so the merge reads members while it writes them;
    // the result must be unchanged.
    target->Merge(*target);
    EXPECT_EQ(target->ToString(), R"({"a":{"p":1,"q":2},"b":[9,2,3],"n":5,"c":true})");
}

TEST(JObject, CopyIsDeepAndLeavesTheSource) {
    const auto source = Object(R"({"a":[1,{"b":"x"}]})");
    const JTokenPtr copy = source->Copy();
    EXPECT_EQ(copy->ToString(), source->ToString());
    EXPECT_NE((*copy)["a"], (*source)["a"]);
    EXPECT_NE(copy->Get("a.1"), source->Get("a.1"));
    EXPECT_EQ((*copy)["a"]->Name(), "a");
    // The copied root has no name, while the member inside it keeps the key "a".
    EXPECT_EQ(copy->Name(), "");
    EXPECT_EQ(TreeText(std::make_shared<json::JString>("s")->Copy()), "'s'");
}

TEST(JObject, ToJsonIsItself) {
    const auto object = std::make_shared<JObject>();
    EXPECT_EQ(object->ToJson(), object);
    // The token already is an object, so the default, here an empty pointer, is not used.
    EXPECT_EQ(object->OptObject(nullptr), object);
    EXPECT_EQ(object->AsCollection(), object);
}

}  // namespace
