#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScenes.h"
#include "client/FakePlatformService.h"
#include "client/GameClient/Client.h"
#include "client/GameClient/NativeModule.h"
#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/gui/Screen.h"
#include "engine/io/HttpTransport.h"
#include "engine/platform/AudioAssets.h"
#include "engine/render/ImageAssets.h"
#include "progress/GlobalData.h"
#include "support/FreshDataDir.h"
#include "support/StartedClient.h"

namespace {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;

constexpr const char* kTestAppId = "0123456789ABCDEF0123456789ABCDEF";

// The whole game, headless on the desktop host, with the platform service at a fake.
class ClientEndToEnd : public testing::Test {
protected:
    ClientEndToEnd() {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>(1'700'000'000);
        options.dataDir = testing_support::FreshDataDir();
        options.settings.Set("appId", kTestAppId);
        options.settings.Set("allowLoopbackHttp", "true");
        options.settings.Set("platformServiceUrl", service_.BaseUrl());
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, 0.25f);
        engine::gui::Screen::SetSize(750, 1334);
        engine::render::ImageAssets::Register();
        engine::platform::AudioAssets::Register();
        fourkitchens::RegisterGameScenes();
        engine_->LoadSceneNow(fourkitchens::kBootScene);
    }

    // Frames, with a moment for the network between them, until the condition holds or ten real
    // seconds pass.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runner_->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }

    testing_support::FakePlatformService service_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(ClientEndToEnd, TheSessionReachesTheServiceAndAnEventReachesTheHost) {
    ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited(); }));
    ASSERT_TRUE(StepUntil([this] { return !service_.RequestsTo("/api/report/upload").empty(); }));

    const JObjectPtr parameters = (*JObject::OptParse(service_.RequestsTo("/api/report/upload")[0].body))["P"]->AsObject();
    ASSERT_TRUE(parameters);
    const std::string udid = GameClient::NativeModule::GetDeviceID();
    EXPECT_EQ((*parameters)["appId"]->OptString(), kTestAppId);
    EXPECT_EQ((*parameters)["pkgType"]->OptString(), "desktop");
    EXPECT_EQ((*parameters)["pkgVersion"]->OptString(), "1.0");
    EXPECT_EQ((*parameters)["udid"]->OptString(), udid);
    EXPECT_TRUE((*parameters)["info"]->AsObject());
    const auto logs = (*parameters)["logs"]->OptArray();
    ASSERT_TRUE(logs);
    ASSERT_EQ(logs->Count(), 2);
    EXPECT_EQ((*(*logs)[0])["type"]->OptString(), "open");
    EXPECT_EQ((*(*logs)[1])["type"]->OptString(), "login");
    EXPECT_EQ((*(*logs)[1])["uid"]->OptString(), udid);
    EXPECT_EQ((*(*logs)[1])["name"]->OptString(), "none");

    GlobalData& player = *GlobalData::Ins();
    player.CoinsNum(100);
    player.CoinsNum(100);
    const auto income = testing_support::LastReported("金币收入");
    ASSERT_TRUE(income);
    EXPECT_EQ(income->Param("收入数量"), "0");
}

}  // namespace
