#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "client/RPC/WsClient.h"
#include "engine/io/ServiceAddress.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "support/FakeClockOptions.h"
#include "support/FakeWsServer.h"
#include "support/LogCapture.h"

namespace ws_test {

using ZOdirid::RPC::RPCResp;
using ZOdirid::RPC::WsClient;

// An engine on a fake clock with loopback ws allowed, and clients that count their openings and
// closings. The sockets work in real time on their own thread: tests step frames of no time while
// they wait for them, and step time itself only where a time-out is the point.
class WsClientFixture : public ::testing::Test {
protected:
    WsClientFixture() : engine_(Options()) {}

    static engine::EngineOptions Options() {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.settings.Set(engine::io::kAllowLoopbackHttpSetting.Key(), "true");
        return options;
    }
    void Set(const std::string& key, const std::string& value) { engine_.GetSettings().Set(key, value); }

    // One frame of the given seconds.
    void Step(double seconds = 0) {
        static_cast<engine::FakeClock&>(engine_.GetClock()).Advance(seconds);
        engine_.Step(static_cast<float>(seconds));
    }
    // Frames of the given seconds, one by one, for as long as the seconds last.
    void StepSeconds(double seconds, double frame = 1) {
        for (double done = 0; done + 1e-9 < seconds; done += frame) Step(frame);
    }
    // Frames of no time until the condition holds; false after a generous bound of real time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return true;
    }
    // Frames of no time for a moment, for tests that something does not happen.
    void Linger() {
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    // A new client of the address, without pings, counting into opened_ and closed_.
    WsClient& NewClient(const std::string& url) {
        WsClient& client = WsClient::Create();
        client.URL = url;
        client.AutoPing = false;
        client.OnConnected.Add([this] { ++opened_; });
        client.OnClosed.Add([this] { ++closed_; });
        return client;
    }
    // A client connected to the server, which has seen the connection open.
    WsClient& Connected(testing_support::FakeWsServer& server) {
        WsClient& client = NewClient(server.Url());
        client.Connect();
        EXPECT_TRUE(StepUntil([&] { return client.IsConnected() && server.OpenNow() == 1; }));
        return client;
    }
    // Frames until the server has received that many messages, pings and pongs left out.
    std::vector<std::string> Requests(testing_support::FakeWsServer& server, std::size_t count) {
        EXPECT_TRUE(StepUntil([&] { return server.Requests().size() >= count; })) << "the server has " << server.Requests().size();
        return server.Requests();
    }
    // A response callback that keeps what it gets.
    ZOdirid::RPC::OnRPCResp Keep(std::vector<RPCResp>& into) {
        return [&into](const RPCResp& resp) { into.push_back(resp); };
    }

    testing_support::LogCapture log_;
    engine::Engine engine_;
    int opened_ = 0;
    int closed_ = 0;
};

}  // namespace ws_test
