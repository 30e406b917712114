#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/FakePlatformService.h"
#include "client/VantorCenter/VantorCenter.h"
#include "client/VantorCenter/VantorFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/Reachability.h"
#include "engine/io/TempDir.h"
#include "support/LogCapture.h"

namespace testing_support {

// The game's identity at the service, as a test sets it.
struct TestVantorConfig : ZOdirid::VantorCenter::VantorConfig {
    std::string appId = "0123456789ABCDEF0123456789ABCDEF";
    std::string AppID() const override { return appId; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "1.0"; }
    ZOdirid::Data::Json::JObjectPtr DeviceInfo() const override {
        auto info = std::make_shared<ZOdirid::Data::Json::JObject>();
        info->Set("os", ZOdirid::Data::Json::JToken::Create("linux"));
        return info;
    }
};

// A fresh engine on a fake clock over one data directory, talking to a fake platform service.
class VantorFixture : public ::testing::Test {
protected:
    using VantorCenter = ZOdirid::VantorCenter::VantorCenter;
    using VantorFiles = ZOdirid::VantorCenter::VantorFiles;
    using JArray = ZOdirid::Data::Json::JArray;
    using JArrayPtr = ZOdirid::Data::Json::JArrayPtr;
    using JObject = ZOdirid::Data::Json::JObject;
    using JObjectPtr = ZOdirid::Data::Json::JObjectPtr;
    using JToken = ZOdirid::Data::Json::JToken;
    using JTokenPtr = ZOdirid::Data::Json::JTokenPtr;

    static constexpr double kStart = 1'700'000'000;

    VantorFixture() { Start(); }

    // A new engine (the next run of the game) over the same directory, at the given time; the
    // service address is the fake's unless the settings name another.
    void Start(std::vector<std::pair<std::string, std::string>> settings = {}, double unixSeconds = kStart) {
        runner_.reset();
        engine_.reset();
        engine::EngineOptions options;
        options.dataDir = data_.Path();
        auto clock = std::make_unique<engine::FakeClock>(unixSeconds);
        clock_ = clock.get();
        options.clock = std::move(clock);
        options.settings.Set("allowLoopbackHttp", "true");
        options.settings.Set("platformServiceUrl", service_.BaseUrl());
        for (const auto& [key, value] : settings) options.settings.Set(key, value);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, 0.25f);
    }

    static void SetReachable(bool reachable) {
        engine::io::Reachability::Set(reachable ? engine::io::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : engine::io::NetworkReachability::NotReachable);
    }
    void Init() { VantorCenter::Init(config_); }

    // Steps frames, giving the network a moment between them, until the condition holds; false when
    // a few real seconds pass first.
    bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runner_->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }

    std::int64_t Now() const { return static_cast<std::int64_t>(clock_->Now()); }

    // The events of one event file, and of every file oldest first.
    static JArrayPtr Events(std::int64_t id) {
        return JArray::OptParse(VantorFiles::Read(VantorFiles::EventFile(id)).value_or(""));
    }
    static std::vector<JTokenPtr> AllEvents() {
        std::vector<JTokenPtr> events;
        for (std::int64_t id : VantorFiles::EventIds()) {
            JArrayPtr file = Events(id);
            for (std::int32_t i = 0; i < file->Count(); ++i) events.push_back((*file)[i]);
        }
        return events;
    }
    static std::vector<std::string> Types(const std::vector<JTokenPtr>& events) {
        std::vector<std::string> types;
        for (const JTokenPtr& event : events) types.push_back((*event)["type"]->OptString());
        return types;
    }
    // Writes an event file of `count` "login" events numbered from `first` in their "name".
    static void WriteEventFile(std::int64_t id, int count, int first = 0) {
        JArray events;
        for (int i = 0; i < count; ++i) events.Add(NamedEvent(first + i));
        VantorFiles::Write(VantorFiles::EventFile(id), events.ToString());
    }
    static JObjectPtr NamedEvent(int number) {
        auto event = std::make_shared<JObject>();
        event->Set("type", JToken::Create("login"));
        event->Set("name", JToken::Create(std::to_string(number)));
        return event;
    }
    // The "logs" of an upload the service received.
    static JArrayPtr Logs(const FakePlatformService::Received& upload) {
        return (*(*JObject::OptParse(upload.body))["P"])["logs"]->OptArray();
    }

    engine::io::TempDir data_;
    FakePlatformService service_;
    std::shared_ptr<TestVantorConfig> config_ = std::make_shared<TestVantorConfig>();
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    engine::FakeClock* clock_ = nullptr;
};

}  // namespace testing_support
