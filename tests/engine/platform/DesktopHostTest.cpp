/*
 * Calls the desktop Host by method name and checks its replies, its log messages and the calls it
 * records. Start builds an engine with the given settings and registers a fresh Recorder through
 * setCallback, so it has to run before a test uses Host::Current. Replies come back later through
 * the Recorder as the runner steps frames, while getters such as getDeviceID return their value
 * straight from Call. The data directory belongs to the fixture and outlives a restart, which lets
 * a test check what is kept between runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/TempDir.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/DeviceIdentifier.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"

namespace {

using engine::platform::DesktopHost;
using engine::platform::Host;
using testing::ElementsAre;

// Records what the host sends back, in the order the main thread sees it.
struct Recorder final : engine::platform::HostCallbacks {
    std::vector<std::string> got;
    // Joins the id and the content with a space, so a reply to callback 4 is compared as one
    // string such as "4 {...}".
    void onCallback(int id, const std::string& content) override { got.push_back(std::to_string(id) + " " + content); }
    void onEvent(const std::string& evt, const std::string& content) override { got.push_back(evt + " " + content); }
};

class DesktopHostTest : public testing::Test {
protected:
    void Start(std::vector<std::pair<std::string, std::string>> settings = {}) {
        // The runner refers to the engine, so it goes first, and the old engine is gone before the
        // next is built. Calling Start again thus acts as a restart over the same data directory.
        runner_.reset();
        engine_.reset();
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.dataDir = data_.Path();
        for (const auto& [key, value] : settings) options.settings.Set(key, value);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, 0.5f);
        // A new recorder for each start leaves replies from the previous run out of the
        // comparison.
        recorder_ = std::make_shared<Recorder>();
        Host::Current().Call("setCallback", {std::shared_ptr<engine::platform::HostCallbacks>(recorder_)});
    }
    std::string Text(const std::string& method) {
        const auto result = Host::Current().Call(method, {});
        // Throws std::bad_variant_access if the method answers with something other than a string.
        return std::get<std::string>(result);
    }

    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    std::shared_ptr<Recorder> recorder_;
};

TEST_F(DesktopHostTest, InitAnswersWithTheHostConfigurationAndABadOneStopsWithItsName) {
    Start({{"hostConfig", R"({"SupportSNS":true})"}});
    Host::Current().Call("init", {std::int32_t{4}});
    EXPECT_THAT(recorder_->got, ElementsAre(R"(4 {"Config":{"SupportSNS":true},"LoginData":{}})"));
    Start({{"hostConfig", "[1]"}});
    testing_support::LogCapture log;
    Host::Current().Call("init", {std::int32_t{5}});
    // A setting that is valid JSON but an array gets no reply at all; the log message naming the
    // setting is the sole sign of it.
    EXPECT_TRUE(recorder_->got.empty());
    EXPECT_TRUE(log.Contains("The setting \"hostConfig\" is no JSON object"));
}

TEST_F(DesktopHostTest, AdsReplyByTheirModeAfterTheSetTime) {
    struct Case {
        const char* mode;
        bool ready;
        std::vector<std::string> replies;
    };
    const Case cases[] = {
        {"none", false, {}},
        {"grant", true, {"1 {}", "2 {\"Status\":true}"}},
        {"decline", true, {"1 {}", "2 {\"Status\":false}"}},
    };
    for (const Case& c : cases) {
        Start({{"hostAdMode", c.mode}, {"hostAdSeconds", "2"}});
        EXPECT_EQ(std::get<bool>(Host::Current().Call("isVideoAdsReady", {std::string("reward")})), c.ready) << c.mode;
        // Id 1 is answered first with an empty object, and id 2 carries the result of the ad in
        // Status.
        Host::Current().Call("showVideoAds", {std::string("reward"), std::int32_t{1}, std::int32_t{2}});
        // Stops scaled game time, so the replies below can arrive only if the ad's wait runs on
        // unscaled time.
        engine::Time::SetTimeScale(0);
        // A frame is 0.5 s, so two frames reach 1 s of the 2 s wait and at most the first reply is
        // in. Four more reach 3 s, past the end.
        runner_->Frames(2);
        EXPECT_LE(recorder_->got.size(), 1u) << c.mode << ": the finish waits its time";
        runner_->Frames(4);
        EXPECT_EQ(recorder_->got, c.replies) << c.mode;
    }
}

TEST_F(DesktopHostTest, TheDeviceIdIsOneKeptUuidAndQuitEndsTheRun) {
    Start();
    const std::string id = Text("getDeviceID");
    // The shape of a random (version 4) UUID in lower case: the third group begins with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(engine::platform::DeviceIdentifier::Get(), id);
    EXPECT_EQ(Text("getPkgType"), "desktop");
    EXPECT_EQ(Text("getDeviceInfo"), R"({"os":"linux","model":"desktop"})");
    Start();
    EXPECT_EQ(Text("getDeviceID"), id) << "kept across runs";
    Host::Current().Call("quit", {});
    EXPECT_TRUE(engine_->HasQuit());
}

TEST_F(DesktopHostTest, ReportsAreRecordedAndOtherCallsLoggedWithoutArguments) {
    Start();
    testing_support::LogCapture log;
    // The downcast relies on the engine having installed a DesktopHost as the current host;
    // Recordings is read through that type.
    auto& host = static_cast<DesktopHost&>(Host::Current());
    host.Call("reportEvent", {std::string("签到"), engine::platform::HostMap{}});
    host.Call("share", {std::string("secret text"), std::string(""), std::string("")});
    // The unsupported share call is logged by name but not recorded, so the count stays at one.
    ASSERT_EQ(host.Recordings().size(), 1u);
    EXPECT_EQ(host.Recordings()[0].method, "reportEvent");
    EXPECT_TRUE(log.Contains("The desktop host has no \"share\""));
    EXPECT_FALSE(log.Contains("secret text"));

    // With the earlier report this makes 1001 records, one over the limit, so exactly one is
    // dropped and "1" moves to the front.
    for (int i = 1; i <= 1000; ++i) host.Call("reportEvent", {std::to_string(i), engine::platform::HostMap{}});
    ASSERT_EQ(host.Recordings().size(), 1000u) << "only the last 1,000 are kept";
    EXPECT_EQ(std::get<std::string>(host.Recordings().front().args.at(0)), "1") << "the oldest, \"签到\" first, went";
    EXPECT_EQ(std::get<std::string>(host.Recordings().back().args.at(0)), "1000");
}

}  // namespace
