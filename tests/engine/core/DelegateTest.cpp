/*
 * Checks delegates, the multicast lists that call them, and the type names and exact-type
 * unpacking used with std::any. The list tests add targets, remove or destroy some, then invoke
 * and compare what was recorded, in order. Remove finds a method entry by equality, so a freshly
 * built delegate will do, while a lambda is removed through the value Add returned for it.
 */
#include <gtest/gtest.h>

#include <any>

#include "Probe.h"
#include "engine/core/AnyArg.h"
#include "engine/core/MulticastDelegate.h"

using engine::Delegate;
using engine::MulticastDelegate;
using engine::SceneObject;
using engine_test::EngineTest;
using testing::ElementsAre;

namespace {

class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    void Hear(int value) { heard_.push_back(Name() + " " + std::to_string(value)); }
    void Other(int) {}

private:
    // The vector belongs to the test body and is gone before the fixture's engine destroys the
    // listener, so no teardown hook here may write to it.
    std::vector<std::string>& heard_;
};

// Not an engine object: its delegates are never checked for liveness.
struct Plain {
    int sum = 0;
    void Add(int value) { sum += value; }
};

void FreeFunction(int) {}

}  // namespace

using Delegates = EngineTest;

TEST_F(Delegates, SameMethodOfSameObjectComparesEqualSoRemovalFindsIt) {
    std::vector<std::string> heard;
    Listener* a = SceneObject::Create("a")->AddComponent<Listener>(heard);
    Listener* b = SceneObject::Create("b")->AddComponent<Listener>(heard);

    EXPECT_EQ(Delegate<void(int)>(a, &Listener::Hear), Delegate<void(int)>(a, &Listener::Hear));
    EXPECT_NE(Delegate<void(int)>(a, &Listener::Hear), Delegate<void(int)>(b, &Listener::Hear));
    EXPECT_NE(Delegate<void(int)>(a, &Listener::Hear), Delegate<void(int)>(a, &Listener::Other));
    EXPECT_EQ(Delegate<void(int)>(&FreeFunction), Delegate<void(int)>(&FreeFunction));

    MulticastDelegate<void(int)> event;
    event.Add({a, &Listener::Hear});
    event.Add({b, &Listener::Hear});
    event.Add({a, &Listener::Hear});
    EXPECT_TRUE(event.Remove({a, &Listener::Hear}));  // the last occurrence
    // The list was a, b, a. Removing the first match instead would leave b, a and reverse the
    // order heard.
    event.Invoke(1);
    EXPECT_THAT(heard, ElementsAre("a 1", "b 1"));
    EXPECT_FALSE(event.Remove({a, &Listener::Other}));
}

TEST_F(Delegates, LambdaTokenRemovesOnlyThatLambda) {
    std::vector<int> calls;
    MulticastDelegate<void(int)> event;
    auto first = event.Add([&](int v) { calls.push_back(v); });
    event.Add([&](int v) { calls.push_back(v * 10); });
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    // Only the second lambda is left, so 2 is recorded as 2 * 10 = 20.
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre(20));
}

TEST_F(Delegates, InvocationSkipsDestroyedTargetsAndUsesTheListAsCaptured) {
    std::vector<std::string> heard;
    SceneObject* doomed = SceneObject::Create("doomed");
    Listener* gone = doomed->AddComponent<Listener>(heard);
    Listener* kept = SceneObject::Create("kept")->AddComponent<Listener>(heard);
    Plain plain;

    Delegate<void(int)> toGone(gone, &Listener::Hear);
    MulticastDelegate<void(int)> event;
    event.Add(toGone);
    event.Add({&plain, &Plain::Add});
    MulticastDelegate<void(int)> captured = event;  // a queued message's snapshot
    event.Add({kept, &Listener::Hear});
    // The second argument ties the lambda to doomed, so it falls silent with that object although
    // it captures nothing from it.
    event.Add([&](int) { heard.push_back("owned lambda"); }, doomed);

    doomed->Destroy();
    // Destroy() takes effect at the end of a frame, so one has to run before the targets count as
    // dead.
    runner_.Frames(1);
    captured.Invoke(3);
    event.Invoke(4);
    EXPECT_THAT(heard, ElementsAre("kept 4"));
    // Plain is reached through both lists: 3 from the copy and 4 from the event.
    EXPECT_EQ(plain.sum, 7);
    EXPECT_FALSE(toGone.IsAlive());
    EXPECT_NO_THROW(toGone(5));
}

TEST_F(Delegates, ListenersChangedDuringInvocationWaitForTheNextOne) {
    std::vector<std::string> calls;
    MulticastDelegate<void()> event;
    Delegate<void()> second;
    // Each Invoke walks the list as it stood at the start. The first pass therefore still calls
    // second, and the lambda added meanwhile runs in the next pass. That pass adds another one,
    // which is never called.
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second", "first", "added"));
}

TEST(TypeNames, FundamentalTypesHaveFixedNamesForErrorTexts) {
    EXPECT_EQ((engine::TypeNameList<int, std::int32_t, float, std::string, bool, std::uint32_t>()),
              "Int32,Int32,Single,String,Boolean,UInt32");
    EXPECT_EQ(engine::TypeNameList<>(), "");
    EXPECT_EQ(engine::TypeName<Plain>(), "(anonymous namespace)::Plain");
}

TEST(AnyArguments, UnpackByExactTypeOrThrowNamingBoth) {
    std::any number = 5;
    EXPECT_EQ(engine::AnyAs<int>(number), 5);
    try {
        engine::AnyAs<std::string>(number);
        FAIL() << "expected AnyTypeError";
    } catch (const engine::AnyTypeError& error) {
        EXPECT_STREQ(error.what(), "Expected an argument of type String but got int");
    }
    // No conversion is tried: long is refused although it could hold the 5.
    EXPECT_THROW(engine::AnyAs<long>(number), engine::AnyTypeError);
    EXPECT_THROW(engine::AnyAs<int>(std::any()), engine::AnyTypeError);
}
