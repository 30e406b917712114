/*
 * Checks two ways of sending messages: EventCenter, a table with one callback type per event, and
 * ScriptBridgeMessenger, which passes std::any messages over the Messenger bus. Listeners write to
 * the fixture's log, so the tests see who was called and in what order. EventCenter reports misuse
 * by throwing, and those tests compare the message text. The bridge sends either at once or with
 * the next frame.
 */
#include <any>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "framework/DecimalText.h"
#include "framework/EventCenter.h"
#include "framework/Messenger.h"
#include "framework/ScriptBridgeMessenger.h"

using framework_test::EventLog;
using framework_test::FrameworkTest;

namespace {

// Has one method per callback form under test. Five logs the sum of its arguments, so 1 to 5 give
// "five 15" and a lost argument would change the number.
struct Listener {
    EventLog& log;
    void None() { log.push_back("none"); }
    void Other() { log.push_back("other"); }
    void One(int a) { log.push_back("one " + DecimalText(a)); }
    void Five(int a, int b, int c, int d, int e) { log.push_back("five " + DecimalText(a + b + c + d + e)); }
};

class EventCenterTest : public FrameworkTest {
protected:
    // Declared before the callbacks because they hold its address; it must also stay in place as
    // long as they are registered.
    Listener listener_{log_};
    CallBack<> none_{&listener_, &Listener::None};
    CallBack<int> one_{&listener_, &Listener::One};

    // Turns a thrown error into its text. When nothing is thrown it returns "no error", so a
    // missing exception shows as a plain mismatch; exceptions of other types pass through and fail
    // the test.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

}  // namespace

TEST_F(EventCenterTest, BroadcastRunsListenersAtOnceInOrderOfAdding) {
    EventCenter::AddListener(EventDefine::Win, none_);
    EventCenter::AddListener(EventDefine::Win, CallBack<>(&listener_, &Listener::Other));
    EventCenter::AddListener(EventDefine::InGame, CallBack<int, int, int, int, int>(&listener_, &Listener::Five));
    EventCenter::Broadcast(EventDefine::Win);
    EventCenter::Broadcast(EventDefine::InGame, 1, 2, 3, 4, 5);
    // No frame was run, so the listeners must have been called inside Broadcast itself.
    EXPECT_EQ(log_, (EventLog{"none", "other", "five 15"}));
}

TEST_F(EventCenterTest, BroadcastWithoutEntryDoesNothing) {
    EXPECT_NO_THROW(EventCenter::Broadcast(EventDefine::OutGame));
    // With no entry there is no type to compare against, so an argument is accepted as well.
    EXPECT_NO_THROW(EventCenter::Broadcast(EventDefine::OutGame, 3));
}

TEST_F(EventCenterTest, ErrorsCarryTheirTextsAndLeaveTheTableAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string text;
    };
    // Fixes the type for Win as a callback without arguments; three of the cases below clash with
    // it.
    EventCenter::AddListener(EventDefine::Win, none_);
    // In the texts a callback without arguments is plain "CallBack" and an int argument reads
    // "Int32". The messages are compared whole, so any change of wording breaks this test.
    const Case cases[] = {
        {"adding another type", [&] { EventCenter::AddListener(EventDefine::Win, one_); },
         "尝试为事件Win添加不同类型的委托，当前事件所对应的委托是CallBack，要添加的委托类型为CallBack<Int32>"},
        {"removing from an event without entry", [&] { EventCenter::RemoveListener(EventDefine::InGame, none_); },
         "移除监听错误：没有事件码InGame"},
        {"removing another type", [&] { EventCenter::RemoveListener(EventDefine::Win, one_); },
         "移除监听错误：尝试为事件Win移除不同类型的委托，当前委托类型为CallBack，要移除的委托类型为CallBack<Int32>"},
        {"broadcasting with an argument to listeners of none", [&] { EventCenter::Broadcast(EventDefine::Win, 7); },
         "广播事件错误：事件Win对应委托具有不同的类型"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.action), c.text) << c.what;

    // The failed calls must not have added, replaced or removed anything.
    EventCenter::Broadcast(EventDefine::Win);
    EXPECT_EQ(log_, (EventLog{"none"})) << "the first listener is still there, alone";
}

TEST_F(EventCenterTest, EventWithEmptyEntryRefusesRemovalAndBroadcast) {
    // Adding an unset callback still makes an entry, one without a delegate. That differs from
    // having no entry: removal gets its own message and a broadcast throws instead of doing
    // nothing.
    EventCenter::AddListener(EventDefine::OutGame, CallBack<>());
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(EventDefine::OutGame, none_); }),
              "移除监听错误：事件OutGame没有对应的委托");
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventDefine::OutGame); }), "广播事件错误：事件OutGame对应委托具有不同的类型");
}

TEST_F(EventCenterTest, RemovingTheLastListenerDropsTheEntry) {
    EventCenter::AddListener(EventDefine::WaterGenerateOver, one_);
    // Removes with a newly built callback, not the one that was added: two callbacks match when
    // object and method are the same.
    EventCenter::RemoveListener(EventDefine::WaterGenerateOver, CallBack<int>(&listener_, &Listener::One));
    EXPECT_NO_THROW(EventCenter::Broadcast(EventDefine::WaterGenerateOver)) << "no entry, so any form is fine";
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(EventDefine::WaterGenerateOver, one_); }),
              "移除监听错误：没有事件码WaterGenerateOver");
    // The event held an int callback before. Since its entry is gone, it now accepts a callback of
    // another type.
    EventCenter::AddListener(EventDefine::WaterGenerateOver, none_);
    EventCenter::Broadcast(EventDefine::WaterGenerateOver);
    EXPECT_EQ(log_, (EventLog{"none"}));
}

TEST_F(EventCenterTest, BridgeListenerHearsObjectBroadcastsOnly) {
    auto& bridge = ScriptBridgeMessenger::Instance();
    EXPECT_EQ(&bridge, &ScriptBridgeMessenger::Instance());
    constexpr std::uint32_t id = 400;
    // The cast throws unless the message holds a std::string, so everything sent to this listener
    // must be one.
    bridge.AddListener1(id, ScriptBridgeMessenger::MsgCallback1::FromCallable(
                                [this](std::any msg) { log_.push_back("heard " + std::any_cast<std::string>(msg)); }));
    bridge.AddListener2(id + 1, ScriptBridgeMessenger::MsgCallback2::FromCallable([this](std::any a, std::any b) {
        log_.push_back("pair " + DecimalText(std::any_cast<int>(a) + std::any_cast<int>(b)));
    }));
    bridge.AddListener1(id, ScriptBridgeMessenger::MsgCallback1());  // an unset callback is skipped

    bridge.BroadcastSync(id, std::string("sync"));
    // Sent straight over the bus, yet the bridge's listener hears it because the argument type is
    // std::any.
    Messenger::BroadcastSync<std::any>(id, std::string("bus"));
    // Same id but an int argument: the listener is not called, and the differing type raises no
    // error.
    Messenger::BroadcastSync<int>(id, 5);
    bridge.Broadcast(id, std::string("queued"));
    bridge.Broadcast(id + 1, 2, 3);
    // Only the two synchronous messages have arrived; the queued ones wait for the next frame and
    // then come in order, the pair as 2 + 3 = 5.
    EXPECT_EQ(log_, (EventLog{"heard sync", "heard bus"}));
    runner_.Frames(1);
    EXPECT_EQ(log_, (EventLog{"heard sync", "heard bus", "heard queued", "pair 5"}));
}

TEST_F(EventCenterTest, BridgeAddListenerPassesTheBusCallbackThrough) {
    // Hands a new bridge over to the class, so the calls below go through a replaced instance.
    ScriptBridgeMessenger::SetInstance(std::make_unique<ScriptBridgeMessenger>());
    // Takes a bus callback without arguments as it is, with no std::any wrapping, and the matching
    // BroadcastSync reaches it at once.
    ScriptBridgeMessenger::Instance().AddListener(401, Callback<>::FromCallable([this] { log_.push_back("plain"); }));
    ScriptBridgeMessenger::Instance().BroadcastSync(401);
    EXPECT_EQ(log_, (EventLog{"plain"}));
}
