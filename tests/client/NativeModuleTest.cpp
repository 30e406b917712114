/*
 * Exercises the bridge between the client and the native host, using a scripted host that records
 * the calls it gets and sends replies and events, also from another thread. A call with handlers
 * stores them under integer ids and passes the ids to the host; a reply names its id, takes the
 * handler out as the main thread's queue drains and runs it one frame later. Events run while the
 * queue drains, so they need one frame less. The client sends "init" by itself when it starts,
 * which uses up an id and leaves the start unfinished until the host answers. The tests count
 * frames by hand, so a change in this timing shows up as a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "client/GameClient/Client.h"
#include "client/GameClient/NativeBackPress.h"
#include "client/ModMenu.h"
#include "client/UI/QRCodeDialog.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/io/TempDir.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/render/ImageAssets.h"
#include "support/FakeClockOptions.h"
#include "support/ScriptedHost.h"
#include "support/StackScreens.h"

namespace {

using engine::platform::HostMap;
using GameClient::Client;
using GameClient::NativeDelegate;
using GameClient::NativeFuncError;
using GameClient::NativeModule;
using testing::ElementsAre;
using testing_support::ScriptedHost;
using ZOdirid::Data::Json::JObjectPtr;

// Members are destroyed in reverse order: the runner goes before the engine it refers to, and the
// engine before the data directory it writes to. host_ and client_ do not own what they point at.
class NativeModuleTest : public testing::Test {
protected:
    NativeModuleTest() {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        auto host = std::make_unique<ScriptedHost>();
        // Taken before the move, since the unique_ptr is empty once Host::Set has it.
        host_ = host.get();
        engine::platform::Host::Set(std::move(host));
        // The client is created but not started, so a test can still script the host's answer to
        // "init" before it calls Start.
        client_ = &Client::Create();
    }
    NativeModule& Native() { return client_->Native; }
    // The callback handed to Init counts in checks_ how often the start got as far as its update
    // check.
    void Start() {
        client_->Init([this] { ++checks_; });
    }

    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    ScriptedHost* host_ = nullptr;
    Client* client_ = nullptr;
    int checks_ = 0;
};

TEST_F(NativeModuleTest, TheStartWaitsForTheHostsAnswerToInit) {
    // The two parts of the reply end up in different places: "Config" fills the client's Config
    // and "LoginData" becomes the data of its Login.
    host_->initReply = R"({"Config":{"SupportSNS":true},"LoginData":{"uid":"7"}})";
    Start();
    EXPECT_FALSE(Client::IsInited());
    runner_->Frames(1);
    EXPECT_FALSE(Client::IsInited()) << "the reply's handler runs one frame after it arrived";
    runner_->Frames(1);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(checks_, 1);
    EXPECT_TRUE(client_->Config.SupportSNS);
    EXPECT_EQ(client_->Login.LoginData->ToString(), R"({"uid":"7"})");
    // The host's updates go to the third layer at once (on the main thread's next frame).
    host_->SendEvent("Config.Update", R"({"SupportSNS":false})");
    runner_->Frames(1);
    EXPECT_FALSE(client_->Config.SupportSNS);
}

TEST_F(NativeModuleTest, AHostThatNeverAnswersStopsTheStartAndNoCheckRuns) {
    // An empty optional keeps the host silent, which differs from an answer with empty content.
    host_->initReply.reset();
    Start();
    runner_->Frames(10);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_EQ(checks_, 0);
    EXPECT_EQ(Native().Delegate().PendingCallbacks(), 1u) << "an unanswered handler stays stored";
}

TEST_F(NativeModuleTest, CallbackIdsAndRepliesFollowTheBridgesRules) {
    host_->initReply.reset();
    Start();
    // The id is read from the recorded call, so the expectations below depend on the steps between
    // ids and not on where the numbering begins.
    const int init = std::get<std::int32_t>(host_->CallsOf("init").at(0).args.at(0));
    std::vector<std::string> runs;
    // The start handler gets init + 1 and the finish handler init + 2; they travel as the second
    // and third arguments, after the ad's name.
    Native().ShowVideoAds("reward", [&](const JObjectPtr&) { runs.push_back("start"); },
                          [&](const JObjectPtr& reply) { runs.push_back("finish " + (reply ? reply->ToString() : "none")); });
    Native().ShowInterAds("inter", {}, {});
    const auto video = host_->CallsOf("showVideoAds").at(0).args;
    const auto inter = host_->CallsOf("showInterAds").at(0).args;
    EXPECT_EQ(std::get<std::int32_t>(video[1]), init + 1);
    EXPECT_EQ(std::get<std::int32_t>(video[2]), init + 2) << "two handlers get n and n + 1";
    EXPECT_EQ(std::get<std::int32_t>(inter[1]), -1) << "no handler: -1";
    host_->Reply(-1, "{}");
    // Text that is not JSON still uses up the handler, which gets a null reply and records "finish
    // none". The valid reply after it finds the id gone. The start handler's id is not answered,
    // so "start" does not appear.
    host_->ReplyFromThread(init + 2, "not json");
    host_->ReplyFromThread(init + 2, R"({"Status":true})");
    runner_->Frames(1);
    EXPECT_TRUE(runs.empty()) << "one frame after the reply arrived";
    // More frames than one handler needs, so that a wrongly accepted second reply would have time
    // to show.
    runner_->Frames(3);
    EXPECT_THAT(runs, ElementsAre("finish none")) << "a second reply to the same id is ignored";
}

TEST_F(NativeModuleTest, HostCallsFromAnotherThreadRunOnTheMainThreadInTheirOrder) {
    host_->initReply.reset();
    Start();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> runs;
    auto record = [&](const std::string& what) {
        runs.push_back(what + (std::this_thread::get_id() == main ? "" : " off the main thread"));
    };
    Native().RegisterEvent("Pay.Result", NativeDelegate::EventHandler::FromCallable([&](const JObjectPtr& content) {
        record("event " + content->ToString());
    }));
    // WrapCallback stores the handler and returns the id that a host would send back.
    const int first = Native().Delegate().WrapCallback([&](const JObjectPtr&) { record("reply 1"); });
    const int second = Native().Delegate().WrapCallback([&](const JObjectPtr&) { record("reply 2"); });
    // Replies and events are sent alternately. Order is kept within each kind, but both events run
    // in the first frame and both replies in the second, so the second event overtakes the first
    // reply.
    host_->ReplyFromThread(first, "{}");
    host_->SendEventFromThread("Pay.Result", R"({"n":1})");
    host_->ReplyFromThread(second, "{}");
    host_->SendEventFromThread("Pay.Result", R"({"n":2})");
    EXPECT_TRUE(runs.empty()) << "nothing runs on the host's thread";
    runner_->Frames(1);
    EXPECT_THAT(runs, ElementsAre(R"(event {"n":1})", R"(event {"n":2})")) << "events run as the queue drains";
    // The handlers leave the store when the queue drains, before they have run, so the count has
    // already dropped here.
    EXPECT_EQ(Native().Delegate().PendingCallbacks(), 1u) << "both replies were taken out; init's stays";
    runner_->Frames(1);
    EXPECT_THAT(runs, ElementsAre(R"(event {"n":1})", R"(event {"n":2})", "reply 1", "reply 2"));
}

TEST_F(NativeModuleTest, UnknownFunctionsFailWithTheirNames) {
    // A plain try block is used because the text is checked as well as the type; ADD_FAILURE
    // catches the case where nothing is thrown.
    try {
        NativeModule::getFunc("teleport");
        ADD_FAILURE() << "accepted";
    } catch (const NativeFuncError& e) {
        EXPECT_STREQ(e.what(), "NativeFunc teleport not found in dict");
    }
    // With 18 unresolved the name "review" is known but the host has no function for it, which
    // gives a shorter message than a name that is not in the dict.
    host_->unresolved.insert(18);
    try {
        Native().Review();
        ADD_FAILURE() << "accepted";
    } catch (const NativeFuncError& e) {
        EXPECT_STREQ(e.what(), "NativeFunc review not found");
    }
    host_->unresolved.clear();
    EXPECT_NO_THROW(Native().Review()) << "names are resolved again at every call";
}

TEST_F(NativeModuleTest, TheDeviceIdPrefersTheStoredOneThenTheHostsWithoutSpaces) {
    struct Case {
        std::string stored;
        std::string answer;
        std::string expected;  // "engine": the engine's identifier
        const char* why;
    };
    const Case cases[] = {
        {"kept-id", "host-id", "kept-id", "a stored UDID wins and the host is not asked"},
        {"", "ab 12 cd", "ab12cd", "spaces go"},
        {"", "   ", "engine", "a blank answer"},
        {"", "00000000-0000-0000-0000-000000000000", "engine", "the all-zero GUID"},
    };
    for (const Case& c : cases) {
        // A new engine and host for each case, so the recorded "getDeviceID" calls are counted
        // from zero.
        engine_.reset();
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        auto host = std::make_unique<ScriptedHost>();
        host_ = host.get();
        engine::platform::Host::Set(std::move(host));
        // Must come before the first GetDeviceID, because that call settles the id and later ones
        // repeat it.
        if (!c.stored.empty()) ZOdirid::Security::EncryptedPrefs::SetString("UDID", c.stored);
        host_->results["getDeviceID"] = c.answer;
        const std::string id = NativeModule::GetDeviceID();
        const std::string expected = c.expected == "engine" ? engine::platform::DeviceIdentifier::Get() : c.expected;
        EXPECT_EQ(id, expected) << c.why;
        // The id that was chosen is written back, so "ab 12 cd" from the host is stored as
        // "ab12cd" and wins at later lookups.
        EXPECT_EQ(ZOdirid::Security::EncryptedPrefs::GetString("UDID", ""), expected) << c.why;
        EXPECT_EQ(host_->CallsOf("getDeviceID").size(), c.stored.empty() ? 1u : 0u) << c.why;
        EXPECT_EQ(NativeModule::GetDeviceID(), expected) << c.why << ": cached";
    }
}

TEST_F(NativeModuleTest, ReportsLoginsAndWebPagesPassTheHostTheirArguments) {
    // Without parameters the host still gets a map, an empty one with capacity 0, and no null.
    Native().ReportEvent("进入关卡", std::nullopt);
    // Two parameters give a capacity of 2; the text "101" stays a text while the integer 25
    // arrives as 25.0.
    Native().ReportEvent("金币收入", GameClient::StatEvent::Params{{"level", std::string("101")}, {"coins", 25}});
    const auto reports = host_->CallsOf("reportEvent");
    ASSERT_EQ(reports.size(), 2u);
    const HostMap& empty = std::get<HostMap>(reports[0].args[1]);
    EXPECT_EQ(empty.capacity, 0u);
    EXPECT_TRUE(empty.entries.empty());
    const HostMap& full = std::get<HostMap>(reports[1].args[1]);
    EXPECT_EQ(full.capacity, 2u);
    EXPECT_EQ(std::get<std::string>(full.entries[0].second), "101") << "texts stay texts";
    EXPECT_EQ(std::get<double>(full.entries[1].second), 25.0) << "numbers become doubles";

    // Null login data is sent as an empty JSON object.
    Native().Login(nullptr, {});
    EXPECT_EQ(std::get<std::string>(host_->CallsOf("login").at(0).args[0]), "{}");

    Native().OpenNativeView("https://feedback.example/");
    EXPECT_EQ(host_->CallsOf("openWebView").size(), 1u);
    // The QR code dialog needs its images, its components and a menu to appear on, so all of this
    // is set up before TV mode is tried.
    engine::render::ImageAssets::Register();
    fourkitchens::RegisterGameComponents();
    engine::SceneObject::Create("ModMenu")->AddComponent<UI::ModMenu>();
    client_->Config.TVMode = true;
    Native().OpenNativeView("https://feedback.example/tv");
    // The one call is the earlier one made outside TV mode; the second address is shown as a QR
    // code.
    EXPECT_EQ(host_->CallsOf("openWebView").size(), 1u) << "in TV mode the host opens nothing";
    EXPECT_THAT(testing_support::ShownQRCodes(), ElementsAre("https://feedback.example/tv"));
}

TEST_F(NativeModuleTest, TheBackKeyNeverQuitsOnTheDesktop) {
    engine::SceneObject::Create("BackPress")->AddComponent<GameClient::NativeBackPress>();
    runner_->Frames(1);
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    // A frame between key down and key up lets the component see the key pressed, as in a real key
    // stroke.
    runner_->Frames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    runner_->Frames(2);
    EXPECT_TRUE(host_->CallsOf("quit").empty()) << "Escape stays the lobby's back key";
    EXPECT_FALSE(engine_->HasQuit());
}

}  // namespace
