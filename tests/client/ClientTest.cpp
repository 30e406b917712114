/*
 * Checks the life of the Client object and the event bus that depends on it. Create makes the
 * instance, Init starts the modules, and the host's answer arrives over the next frames, so the
 * tests step two frames before they expect an initialised client. The later tests destroy the
 * client to see its subscription go, and trigger events with and without a client to fix the bus's
 * order, its handling of duplicates and its reaction to a throwing listener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/GameClient/ClientEvent.h"
#include "client/VantorCenter/VantorCenter.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"

namespace {

using GameClient::Client;
using GameClient::ClientEvent;
using GameClient::ClientEventArgs;
using testing::ElementsAre;

class ClientTest : public testing::Test {
protected:
    ClientTest() {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.settings.Set("platformServiceUrl", "https://platform.example");
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    }

    // Declared first, so it captures from before the engine is built until after it is destroyed.
    testing_support::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(ClientTest, TheStartRunsItsCallbackAfterTheModulesAndOnlyThenCountsAsInitialised) {
    // Create already loads the shipped configuration and publishes the instance, but no layer has
    // been applied, hence the empty CheckUpdateURL until Init has run.
    Client* client = &Client::Create();
    EXPECT_EQ(Client::Ins().Get(), client);
    EXPECT_EQ(client->Owner().Name(), "Client");
    EXPECT_EQ(client->Config.VersionCode, 1) << "the shipped configuration";
    EXPECT_EQ(client->Config.CheckUpdateURL, "") << "no layer has arrived yet";
    std::vector<std::string> seen;
    // The callback writes down what it sees at the moment it runs. "starting" shows that IsInited
    // turns true only after the callback returns, so code inside it must not rely on that flag.
    client->Init([&] {
        seen.push_back(Client::IsInited() ? "inited" : "starting");
        // The host's initial layer came first, and with it the service's addresses.
        seen.push_back(client->Config.CheckUpdateURL);
    });
    // The desktop host answers the bridge's start on the next frame; its handler runs one later.
    runner_->Frames(2);
    EXPECT_THAT(seen, ElementsAre("starting", "https://platform.example/api/update/check"));
    EXPECT_TRUE(Client::IsInited());
    std::vector<std::string> infos;
    // Other parts log at Info level too; the prefix keeps just the client's own two messages,
    // whose order is then compared.
    for (const auto& entry : log_.Entries())
        if (entry.level == engine::LogLevel::Info && entry.message.starts_with("客户端")) infos.push_back(entry.message);
    EXPECT_THAT(infos, ElementsAre("客户端开始初始化", "客户端初始化结束"));
}

TEST_F(ClientTest, ADestroyedClientLeavesNoInstanceAndNoSubscription) {
    // Compared as a difference, since other subscribers may already be on this event.
    const std::size_t before = ZOdirid::VantorCenter::VantorCenter::OnConfigInited().Count();
    Client* client = &Client::Create();
    client->Init({});
    runner_->Frames(2);
    EXPECT_EQ(ZOdirid::VantorCenter::VantorCenter::OnConfigInited().Count(), before + 1);
    client->Owner().Destroy();
    // The object is gone only after a frame has passed, so the checks must not follow Destroy
    // directly.
    runner_->Frames(1);
    EXPECT_EQ(Client::Ins().Get(), nullptr);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_EQ(ZOdirid::VantorCenter::VantorCenter::OnConfigInited().Count(), before);
}

TEST_F(ClientTest, TheEventBusRunsListenersInOrderAndAThrowingOneEndsTheTrigger) {
    const ClientEvent first;
    const ClientEvent second;
    // Ids are handed out one after another, which lets the recorder below write them relative to
    // the first: 0 for first, 1 for second.
    EXPECT_EQ(second.ID(), first.ID() + 1);
    std::vector<std::string> calls;
    const auto record = GameClient::ClientEventListener::FromCallable(
        [&](const ClientEvent& evt, const ClientEventArgs& args) {
            calls.push_back(std::to_string(evt.ID() - first.ID()) + ":" + std::any_cast<std::string>(args.at(0)));
        });
    // Registering without a client is ignored and not kept for later. Were it remembered, the
    // trigger of "a" below would record three calls instead of two.
    first.Register(record);
    first.Trigger({std::string("no client")});
    EXPECT_TRUE(calls.empty()) << "without a client the bus does nothing";

    Client::Create().Init({});
    runner_->Frames(2);
    first.Register(record);
    first.Register(record);
    second.Register(record);
    first.Trigger({std::string("a")});
    EXPECT_THAT(calls, ElementsAre("0:a", "0:a")) << "a listener registered twice runs twice";
    // Removes a single registration, not every one of this listener: of the two on the first event
    // one is left, so "b" is recorded once.
    first.Remove(record);
    first.Trigger({std::string("b")});
    second.Trigger({std::string("c")});
    EXPECT_THAT(calls, ElementsAre("0:a", "0:a", "0:b", "1:c"));
    // Clears the first event only. The second keeps its listener, which the last part of the test
    // builds on.
    first.RemoveAll();
    first.Trigger({std::string("d")});
    EXPECT_EQ(calls.size(), 4u);

    second.Register(GameClient::ClientEventListener::FromCallable(
        [](const ClientEvent&, const ClientEventArgs&) { throw std::runtime_error("listener broke"); }));
    // The second event now holds the recorder, the throwing listener and the recorder again.
    // Triggering "e" runs the first, stops at the throw and never reaches the third, so "1:e"
    // appears once. The exception is logged and does not leave Trigger.
    second.Register(record);
    second.Trigger({std::string("e")});
    EXPECT_THAT(calls, ElementsAre("0:a", "0:a", "0:b", "1:c", "1:e")) << "the throw ends the trigger";
    EXPECT_TRUE(log_.Contains("listener broke"));
}

}  // namespace
