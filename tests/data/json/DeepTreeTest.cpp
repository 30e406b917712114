/*
 * Checks that JSON trees of extreme depth can be handled without recursion that grows with the
 * depth. Each test builds its text on the normal stack, then does the tree work on a thread with a
 * very small one, where a call per level would overflow.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <exception>
#include <functional>
#include <string>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "support/ErrorText.h"

namespace json = ZOdirid::Data::Json;
using json::JToken;
using json_test::ErrorText;

namespace {

constexpr std::size_t kSmallStack = 256 * 1024;
// 262,144 bytes of stack over a million levels leave about a quarter of a byte per level, far less
// than any call frame.
constexpr std::size_t kDepth = 1'000'000;

// Runs the work on a thread with a 256 KiB stack and rethrows what it threw.
void OnSmallStack(const std::function<void()>& work) {
    struct Job {
        const std::function<void()>* work;
        // An exception must not leave the thread function, so it is carried here and rethrown
        // after the join.
        std::exception_ptr error;
    } job{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kSmallStack);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            auto* running = static_cast<Job*>(argument);
            try {
                (*running->work)();
            } catch (...) {
                running->error = std::current_exception();
            }
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attributes);
    // Only a thread that really started may be joined.
    ASSERT_EQ(started, 0);
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
}

std::string Nested(std::size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    text.reserve(depth * (open.size() + close.size()) + inner.size());
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(DeepTree, AMillionNestedArraysReadWriteCopyMergeAndDestroyOnASmallStack) {
    const std::string text = Nested(kDepth, "[", "1", "]");
    OnSmallStack([&] {
        json::JTokenPtr tree = JToken::Parse(text);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->ToString(), text);
        json::JTokenPtr copy = tree->Copy();
        EXPECT_EQ(copy->ToString(), text);
        // Merging a tree with its own copy must leave the text unchanged.
        tree->AsArray()->Merge(*copy->AsArray());
        EXPECT_EQ(tree->ToString(), text);
        // Released inside the work so that destruction also happens on the small stack.
        tree.reset();
        copy.reset();
    });
}

TEST(DeepTree, DeepObjectsReadWriteCopyMergeAndDestroyOnASmallStack) {
    // 250,000 levels, each adding five characters in front and one behind.
    const std::string text = Nested(kDepth / 4, "{\"a\":", "{}", "}");
    OnSmallStack([&] {
        json::JTokenPtr tree = JToken::Parse(text);
        EXPECT_EQ(tree->ToString(), text);
        json::JTokenPtr copy = tree->Copy();
        tree->AsObject()->Merge(*copy->AsObject());
        EXPECT_EQ(tree->ToString(), text);
    });
}

TEST(DeepTree, AnUnbalancedMillionArraysIsNoProperText) {
    const std::string text(kDepth, '[');
    OnSmallStack([&] {
        EXPECT_EQ(ErrorText([&] { JToken::Parse(text); }), "Input doesn't evaluate to proper JSON text");
    });
}

}  // namespace
