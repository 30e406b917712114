/*
 * Exercises the message bus Messenger, a static queue with listeners registered per id. Broadcast
 * queues a message together with the id's listeners of that moment, a pump component calls Update
 * once a frame to deliver the queue in order, and BroadcastSync delivers at once without the
 * queue. Most results are read from the text that Listener components write into a shared log.
 * Because the bus is static state, some tests also cover what empties it: Cleanup, the loss or
 * disabling of a pump, and the end of an engine.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "framework/DecimalText.h"
#include "framework/Messenger.h"
#include "framework/MessengerHelper.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using framework_test::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// This id has the numeric value 6, which tests below pass as 6u and expect in the error texts.
constexpr MessageId kPair = MessageId::AddComalIndex;  // int group, int station id
constexpr MessageId kOne = MessageId::FindFoodSucceed;  // int station id
constexpr MessageId kNone = MessageId::Message_GameOver;

// Records every message it receives as "<object> <arguments>".
class Listener : public engine::Behaviour {
public:
    explicit Listener(EventLog& log) : log_(log) {}
    void None() { log_.push_back(Name() + " none"); }
    void One(int a) { log_.push_back(Name() + " " + DecimalText(a)); }
    void Pair(int a, int b) { log_.push_back(Name() + " " + DecimalText(a) + "," + DecimalText(b)); }

    // Each call makes a new callback on the same object and method. The bus compares callbacks by
    // value, so a freshly made one removes a listener added earlier.
    Callback<> NoneCb() { return {this, &Listener::None}; }
    Callback<int> OneCb() { return {this, &Listener::One}; }
    Callback<int, int> PairCb() { return {this, &Listener::Pair}; }

private:
    EventLog& log_;
};

class MessengerTest : public framework_test::FrameworkTest {
protected:
    Listener& Make(const std::string& name) { return *SceneObject::Create(name)->AddComponent<Listener>(log_); }
    // One frame: the bus's own pump delivers what was queued before it.
    void Pump() { runner_.Frames(1); }
};

}  // namespace

TEST_F(MessengerTest, QueuedMessagesArriveAtNextPumpInBroadcastOrderAcrossIds) {
    Listener& a = Make("a");
    Messenger::AddListener(kPair, a.PairCb());
    Messenger::AddListener(kOne, a.OneCb());
    Messenger::AddListener(kNone, a.NoneCb());

    Messenger::Broadcast(kPair, 1, 2);
    Messenger::Broadcast(kOne, 3);
    // It shares the one queue with Broadcast and keeps its place between the calls around it.
    Messenger::BroadcastAsync(kNone);
    Messenger::Broadcast(kPair, 4, 5);
    EXPECT_THAT(log_, IsEmpty());

    Pump();
    EXPECT_THAT(log_, ElementsAre("a 1,2", "a 3", "a none", "a 4,5"));
    Pump();
    EXPECT_EQ(log_.size(), 4u);
}

TEST_F(MessengerTest, UnsignedIdAndMessageIdFormsAreTheSameBus) {
    Listener& a = Make("a");
    Messenger::AddListener(6u, a.PairCb());
    Messenger::BroadcastSync(kPair, 1, 1);
    Messenger::RemoveListener(kPair, a.PairCb());
    Messenger::BroadcastSync(6u, 2, 2);
    EXPECT_THAT(log_, ElementsAre("a 1,1"));
}

TEST_F(MessengerTest, MessageBroadcastDuringDeliveryWaitsForNextPump) {
    Listener& a = Make("a");
    Messenger::AddListener(kOne, a.OneCb());
    // The relay queues its message while the first pump is delivering. That pump finishes without
    // taking it up, so a chain of relays costs one frame per step.
    auto relay = Callback<>::FromCallable([] { Messenger::Broadcast(kOne, 7); });
    Messenger::AddListener(kNone, relay);

    Messenger::Broadcast(kNone);
    Pump();
    EXPECT_THAT(log_, IsEmpty());
    Pump();
    EXPECT_THAT(log_, ElementsAre("a 7"));
}

TEST_F(MessengerTest, BroadcastSyncInsideListenerDeliversNestedAtOnce) {
    Listener& a = Make("a");
    Messenger::AddListener(kOne, a.OneCb());
    auto relay = Callback<>::FromCallable([this] {
        log_.push_back("relay before");
        // The nested delivery finishes before this call returns, which puts "a 8" between the two
        // relay entries.
        Messenger::BroadcastSync(kOne, 8);
        log_.push_back("relay after");
    });
    Messenger::AddListener(kNone, relay);

    Messenger::Broadcast(kNone);
    Pump();
    EXPECT_THAT(log_, ElementsAre("relay before", "a 8", "relay after"));
}

TEST_F(MessengerTest, QueuedMessageGoesToListenersOfBroadcastTime) {
    Listener& early = Make("early");
    Listener& removed = Make("removed");
    Listener& late = Make("late");
    Messenger::AddListener(kOne, early.OneCb());
    Messenger::AddListener(kOne, removed.OneCb());

    Messenger::Broadcast(kOne, 1);
    Messenger::AddListener(kOne, late.OneCb());
    // One listener stays on the id; taking out the last one would have dropped the queued message,
    // as the edge cases below show.
    Messenger::RemoveListener(kOne, removed.OneCb());
    Pump();
    // The removed listener still lives and was a listener at broadcast time; the late one was not.
    EXPECT_THAT(log_, ElementsAre("early 1", "removed 1"));
}

TEST_F(MessengerTest, QueuedMessageSkipsListenerWhoseComponentWasDestroyed) {
    Listener& stays = Make("stays");
    Listener& goes = Make("goes");
    Messenger::AddListener(kOne, goes.OneCb());
    Messenger::AddListener(kOne, stays.OneCb());
    // After this frame's pump: the message waits for the next one, and the listener's component is
    // freed at the end of this frame.
    bool once = true;
    engine_.AddFrameHook(engine::FramePhase::AfterUpdate, [&] {
        // The hook is called on both pumped frames, so the flag limits its work to the first.
        if (!std::exchange(once, false)) return;
        Messenger::Broadcast(kOne, 1);
        goes.Owner().Destroy();
    });
    Pump();
    Pump();
    EXPECT_THAT(log_, ElementsAre("stays 1"));
}

TEST_F(MessengerTest, ListenerOfDestroyedComponentIsNeverCalledAfterItIsFreed) {
    Listener& stays = Make("stays");
    Listener& goes = Make("goes");
    Messenger::AddListener(kOne, goes.OneCb());
    Messenger::AddListener(kOne, stays.OneCb());
    goes.Owner().Destroy();
    Pump();  // freed at the end of this frame, still listed on the bus

    Messenger::Broadcast(kOne, 3);
    Pump();
    // Both delivery paths skip the freed component: message 3 goes through the queue, 4 straight
    // to the listeners.
    Messenger::BroadcastSync(kOne, 4);
    EXPECT_THAT(log_, ElementsAre("stays 3", "stays 4"));
}

TEST_F(MessengerTest, EdgeCasesOfListenersAndBroadcasts) {
    // Each case gets two fresh listeners named a and b, acts on the bus, and lists what the log
    // must hold after one more pump.
    struct Case {
        const char* what;
        std::function<void(Listener&, Listener&)> act;
        std::vector<std::string> delivered;
    };
    const std::vector<Case> cases = {
        {"a queued broadcast on an id without listeners is lost even if one is added before the pump",
         [](Listener& a, Listener&) {
             Messenger::Broadcast(kOne, 1);
             Messenger::AddListener(kOne, a.OneCb());
         },
         {}},
        {"a broadcast with the wrong arguments for the listeners delivers nothing and raises nothing",
         [](Listener& a, Listener&) {
             Messenger::AddListener(kPair, a.PairCb());
             // The listener takes two ints; neither one argument nor none fits it, and the
             // mismatch is silent on both delivery paths.
             Messenger::Broadcast(kPair, 1);
             Messenger::BroadcastSync(kPair, 1);
             Messenger::BroadcastSync(kPair);
         },
         {}},
        {"removing from an id that never had listeners does nothing",
         [](Listener& a, Listener&) {
             Messenger::RemoveListener(kOne, a.OneCb());
             // An id without listeners has no callback type to compare with, so the one-int
             // callback raises nothing on kPair either.
             Messenger::RemoveListener(kPair, a.OneCb());
         },
         {}},
        {"removing a listener never added leaves the id as before",
         [](Listener& a, Listener& b) {
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::RemoveListener(kOne, b.OneCb());
             Messenger::Broadcast(kOne, 2);
         },
         {"a 2"}},
        {"removing the last listener drops the queued messages; a listener added again gets neither",
         [](Listener& a, Listener&) {
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::Broadcast(kOne, 1);
             Messenger::Broadcast(kOne, 2);
             // Emptying the id throws away both queued messages, unlike removing one listener
             // among several, which leaves them to be delivered.
             Messenger::RemoveListener(kOne, a.OneCb());
             Messenger::AddListener(kOne, a.OneCb());
         },
         {}},
        {"two broadcasts of one id are both delivered with their own arguments",
         [](Listener& a, Listener&) {
             Messenger::AddListener(kPair, a.PairCb());
             Messenger::Broadcast(kPair, 1, 2);
             Messenger::Broadcast(kPair, 3, 4);
         },
         {"a 1,2", "a 3,4"}},
        {"a listener added twice runs twice; one removal takes out one of them",
         [](Listener& a, Listener& b) {
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::AddListener(kOne, b.OneCb());
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::Broadcast(kOne, 1);
             // The list is a, b, a and removal takes out the last match, leaving a, b. The sync
             // call therefore logs "a 2" and "b 2" first; the queued message still holds all three
             // listeners and follows at the pump.
             Messenger::RemoveListener(kOne, a.OneCb());
             Messenger::BroadcastSync(kOne, 2);
         },
         {"a 2", "b 2", "a 1", "b 1", "a 1"}},
        {"after Cleanup nothing is left and listeners can be added at once",
         [](Listener& a, Listener&) {
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::AddListener(kNone, a.NoneCb());
             Messenger::Broadcast(kOne, 1);
             Messenger::Broadcast(kNone);
             // Cleanup drops listeners and queue alike. Afterwards kOne has no listener, so its
             // message 2 is lost, while kPair gets a new listener and delivers.
             Messenger::Cleanup();
             Messenger::AddListener(kPair, a.PairCb());
             Messenger::Broadcast(kOne, 2);
             Messenger::Broadcast(kPair, 3, 4);
         },
         {"a 3,4"}},
        {"a permanent id keeps its listeners and queued messages through Cleanup",
         [](Listener& a, Listener&) {
             // The mark outlasts this case: the loop's Cleanup leaves a's listener on kOne. The
             // next case still logs nothing from it because that component has been freed by then.
             Messenger::MarkAsPermanent(kOne);
             Messenger::AddListener(kOne, a.OneCb());
             Messenger::AddListener(kNone, a.NoneCb());
             Messenger::Broadcast(kOne, 5);
             Messenger::Broadcast(kNone);
             Messenger::Cleanup();
         },
         {"a 5"}},
        {"an empty callback adds no listener",
         [](Listener&, Listener&) {
             Messenger::AddListener(kOne, Callback<int>());
             Messenger::Broadcast(kOne, 1);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        Listener& a = Make("a");
        Listener& b = Make("b");
        c.act(a, b);
        Pump();
        EXPECT_EQ(log_, c.delivered);
        // Cleaning the bus and then pumping after the destruction gets rid of both objects before
        // the next case makes new ones of the same names.
        Messenger::Cleanup();
        a.Owner().Destroy();
        b.Owner().Destroy();
        Pump();
    }
}

TEST_F(MessengerTest, ListenerMisuseAndSignatureTexts) {
    Listener& a = Make("a");
    Messenger::AddListener(kPair, a.PairCb());
    // The id now has an entry, which is why removing from it raises an error below, while removing
    // from an id never used does nothing.
    Messenger::AddListener(kNone, Callback<>());  // an entry that holds nothing
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string text;
    };
    // The texts name int as Int32 and give a callback without arguments no brackets; ids appear as
    // numbers whichever form the caller used.
    const std::vector<Case> cases = {
        {"adding another callback type",
         [&a] { Messenger::AddListener(kPair, a.OneCb()); },
         "Attempting to add listener with inconsistent signature for event type 6. Current listeners have type "
         "Callback<Int32,Int32> and listener being added has type Callback<Int32>"},
        {"removing another callback type",
         [&a] { Messenger::RemoveListener(6u, a.NoneCb()); },
         "Attempting to remove listener with inconsistent signature for event type 6. Current listeners have type "
         "Callback<Int32,Int32> and listener being removed has type Callback"},
        {"removing from an id that holds nothing",
         [&a] { Messenger::RemoveListener(kNone, a.NoneCb()); },
         "Attempting to remove listener with for event type \"24\" but current listener is null."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "no exception";
        } catch (const Messenger::ListenerException& error) {
            EXPECT_EQ(error.what(), c.text);
        }
    }
    // The exception is only built here: a broadcast with the wrong arguments raises nothing.
    EXPECT_EQ(std::string(Messenger::CreateBroadcastSignatureException(6).what()),
              "Broadcasting message \"6\" but listeners have a different signature than the broadcaster.");

    // Nothing was altered by the refused calls.
    Messenger::BroadcastSync(kPair, 1, 2);
    EXPECT_THAT(log_, ElementsAre("a 1,2"));
}

TEST_F(MessengerTest, ListenerThatThrowsLeavesRestOfPassQueuedAheadOfNewerMessages) {
    Listener& a = Make("a");
    Messenger::AddListener(kOne, a.OneCb());
    int throws = 0;
    Messenger::AddListener(kNone, Callback<>::FromCallable([&throws] {
        ++throws;
        throw std::runtime_error("listener failed");
    }));
    Messenger::AddListener(MessageId::OrderPanelEmpty, Callback<int>::FromCallable([](int v) {
        Messenger::Broadcast(kOne, v);
    }));

    Messenger::Broadcast(kOne, 1);
    Messenger::Broadcast(MessageId::OrderPanelEmpty, 99);  // queues "a 99" during the pass
    Messenger::Broadcast(kNone);
    Messenger::Broadcast(kOne, 2);
    Messenger::Broadcast(kOne, 3);
    // Update is called directly so that the exception reaches the test. The pass logs "a 1",
    // queues 99 from the relay, then throws at kNone with 2 and 3 still undelivered.
    EXPECT_THROW(Messenger::Update(), std::runtime_error);
    EXPECT_THAT(log_, ElementsAre("a 1"));

    Messenger::Broadcast(kOne, 4);
    Messenger::Update();
    // The undelivered 2 and 3 stay ahead of 99, which was queued during the pass, and 4 comes
    // last. The failed message is gone: its listener ran once.
    EXPECT_THAT(log_, ElementsAre("a 1", "a 2", "a 3", "a 99", "a 4"));
    EXPECT_EQ(throws, 1);
}

TEST_F(MessengerTest, ErrorInPumpIsLoggedAndNextFrameDeliversTheRest) {
    testing_support::LogCapture capture;
    Listener& a = Make("a");
    Messenger::AddListener(kOne, a.OneCb());
    Messenger::AddListener(kNone, Callback<>::FromCallable([] { throw std::runtime_error("listener failed"); }));
    Messenger::Broadcast(kNone);
    Messenger::Broadcast(kOne, 1);

    // Within a frame the error goes to the log instead of the caller, and "a 1", queued behind it,
    // waits for the next pump.
    Pump();
    EXPECT_TRUE(capture.Contains("listener failed"));
    EXPECT_THAT(log_, IsEmpty());
    Pump();
    EXPECT_THAT(log_, ElementsAre("a 1"));
}

TEST_F(MessengerTest, ListenerThatThrowsStopsLaterListenersOfThatMessage) {
    Listener& after = Make("after");
    Messenger::AddListener(kOne, Callback<int>::FromCallable([](int) { throw std::runtime_error("first failed"); }));
    Messenger::AddListener(kOne, after.OneCb());
    EXPECT_THROW(Messenger::BroadcastSync(kOne, 1), std::runtime_error);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(MessengerTest, PumpCalledFromInsideDeliveryDoesNothing) {
    Listener& a = Make("a");
    Messenger::AddListener(kOne, a.OneCb());
    Messenger::AddListener(kNone, Callback<>::FromCallable([] { Messenger::Update(); }));
    Messenger::Broadcast(kNone);
    Messenger::Broadcast(kOne, 1);
    // The inner Update returns without delivering, and the outer pass carries on with the next
    // message, so "a 1" appears once.
    Messenger::Update();
    EXPECT_THAT(log_, ElementsAre("a 1"));
}

TEST_F(MessengerTest, BusMakesItsOwnPumpOnceInActiveSceneAndItsLossCleansTheBus) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    Listener& kept = Make("kept");
    kept.Owner().KeepAcrossLoads();
    Messenger::AddListener(kOne, kept.OneCb());

    std::vector<std::string> roots;
    for (SceneObject* root : engine::SceneManager::ActiveScene().RootObjects()) roots.push_back(root->Name());
    // The kept object is not among the active scene's roots; the one root is the pump the bus made
    // for itself.
    EXPECT_THAT(roots, ElementsAre("[MessengerHelper]"));

    engine::SceneManager::LoadScene("Next");
    // LoadScene does not switch at once, so this message still meets the old scene's pump in the
    // coming frame.
    Messenger::Broadcast(kOne, 1);
    Pump();  // delivered by the bus's pump, which then goes with its scene and cleans the bus
    EXPECT_THAT(log_, ElementsAre("kept 1"));
    // BroadcastSync needs no pump, so silence here means the listener itself was removed.
    Messenger::BroadcastSync(kOne, 2);
    EXPECT_THAT(log_, ElementsAre("kept 1"));

    // It makes no other pump: without one, queued messages wait.
    Messenger::AddListener(kOne, kept.OneCb());
    Messenger::Broadcast(kOne, 3);
    Pump();
    EXPECT_THAT(log_, ElementsAre("kept 1"));
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), 0u);
}

TEST_F(MessengerTest, DisablingAPumpCleansTheBus) {
    Listener& a = Make("a");
    auto* pump = SceneObject::Create("pump")->AddComponent<MessengerHelper>();
    Messenger::AddListener(kOne, a.OneCb());
    // Disabling cleans the bus within the call; no frame runs before the broadcast.
    pump->SetEnabled(false);
    Messenger::BroadcastSync(kOne, 1);

    Messenger::AddListener(kOne, a.OneCb());
    pump->CleanMessenger();
    Messenger::BroadcastSync(kOne, 2);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(MessengerTest, TwoPumpsDeliverEachMessageOnce) {
    Listener& a = Make("a");
    // This pump stands beside the bus's own, so Update is called twice in the frame and the second
    // call finds the queue empty.
    SceneObject::Create("pump")->AddComponent<MessengerHelper>();
    Messenger::AddListener(kOne, a.OneCb());
    Messenger::Broadcast(kOne, 1);
    Pump();
    EXPECT_THAT(log_, ElementsAre("a 1"));
}

// No fixture is used, since two engines must live one after the other within the test. The first
// leaves behind a permanent mark, two listeners and a queued message, all of which have to be gone
// when the second starts.
TEST(MessengerReset, NextEngineStartsWithAnEmptyBus) {
    EventLog log;
    {
        engine::Engine first(testing_support::FakeClockOptions());
        auto* listener = SceneObject::Create("a")->AddComponent<Listener>(log);
        Messenger::MarkAsPermanent(static_cast<std::uint32_t>(kOne));
        // This callback belongs to no component, so the freeing of objects cannot silence it; only
        // a reset of the bus can.
        Messenger::AddListener(kOne, Callback<int>::FromCallable([&log](int v) { log.push_back(DecimalText(v)); }));
        Messenger::AddListener(kOne, listener->OneCb());
        Messenger::Broadcast(kOne, 1);
    }
    engine::Engine second(testing_support::FakeClockOptions());
    Messenger::BroadcastSync(kOne, 2);
    Messenger::Update();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), 1u);  // a pump of its own again
}
