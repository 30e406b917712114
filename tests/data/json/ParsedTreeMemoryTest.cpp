/*
 * Exercises the lifetime of parsed JSON trees: tokens kept after their root is gone, tokens
 * replaced or removed, parses that fail midway, and rows released on several threads. The text
 * comparisons show that what remains is still readable, and the sanitizer watches the memory
 * behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "support/ErrorText.h"

namespace json = ZOdirid::Data::Json;
using json::JToken;
using json::JTokenPtr;
using json_test::ErrorText;

namespace {

// The tokens of a parsed document share their memory; these run under the address sanitizer, which
// reports any token freed too early and any memory never freed.

TEST(ParsedTreeMemory, TokensKeptFromADocumentOutliveIt) {
    JTokenPtr name;
    JTokenPtr row;
    {
        const JTokenPtr root = JToken::Parse(R"({"name":"a long member text past the short size","rows":[[1,2],[3,4]]})");
        name = (*root)["name"];
        // Both tokens are held beyond this block, where the last pointer to the root goes away.
        row = (*(*root)["rows"])[1];
    }
    EXPECT_EQ(name->AsString(), "a long member text past the short size");
    EXPECT_EQ(row->ToString(), "[3,4]");
}

TEST(ParsedTreeMemory, TokensReplacedWhileReadingOrAfterAreFreed) {
    // The repeated "a" replaces the array read first but keeps its place ahead of "c".
    const JTokenPtr root = JToken::Parse(R"({"a":[1,{"b":2}],"a":"second","c":3})");
    EXPECT_EQ(root->ToString(), R"({"a":"second","c":3})");
    root->Set("c", JToken::Create(4));
    root->AsObject()->Remove("a");
    EXPECT_EQ(root->ToString(), R"({"c":4})");
}

TEST(ParsedTreeMemory, TextThatFailsHalfWayFreesWhatWasRead) {
    EXPECT_EQ(ErrorText([] { JToken::Parse(R"({"a":[1,2,{"b":"text"}],"c":[3,)"); }),
              "Input doesn't evaluate to proper JSON text");
    // 93 is the character code of ']', which can't follow a comma.
    EXPECT_EQ(ErrorText([] { JToken::Parse(R"({"a":[1,2,{"b":"text"}],"c":[3,]})"); }),
              "Invalid token '93' in input string");
}

TEST(ParsedTreeMemory, PartsOfOneDocumentMayBeDroppedOnOtherThreads) {
    const JTokenPtr root = JToken::Parse("[[1,2,3],[4,5,6],[7,8,9],[10,11,12]]");
    // The copies keep the rows alive through Clear.
    std::vector<JTokenPtr> rows(root->AsArray()->begin(), root->AsArray()->end());
    root->AsArray()->Clear();
    std::vector<std::thread> threads;
    // Moving each pointer leaves its thread as the row's last owner.
    for (JTokenPtr& row : rows) threads.emplace_back([kept = std::move(row)]() mutable { kept.reset(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(root->ToString(), "[]");
}

}  // namespace
