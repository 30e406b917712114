/*
 * Runs the whole game headless from its boot scene, with real HTTP to a fake platform service on
 * the loopback address, and checks what reaches the service, the host and the player's balance.
 * Boot builds the engine and loads the first scene; StepUntil then alternates frames with short
 * real sleeps, because the network runs in real time while the game runs in frames. The second
 * fixture goes on to the lobby without a service and taps the free-diamond button under different
 * ad modes of the host.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "client/ModAd.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/Button.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "lobby/UI/MainBoard.h"
#include "support/StackScreens.h"
#include "support/TapDriver.h"
#include "support/Toasts.h"
#include "client/FakePlatformService.h"
#include "client/GameClient/Client.h"
#include "client/GameClient/NativeModule.h"
#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Screen.h"
#include "engine/io/HttpTransport.h"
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
    // Boots the game with these settings beside the test's own.
    void Boot(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>(1'700'000'000);
        options.dataDir = testing_support::FreshDataDir();
        options.settings.Set("appId", kTestAppId);
        // The fake service is reached over plain http on the loopback address, which needs this
        // permission.
        options.settings.Set("allowLoopbackHttp", "true");
        options.settings.Set("platformServiceUrl", service_.BaseUrl());
        // Applied after the defaults so that a caller's value replaces them; BootLobby relies on
        // this to blank platformServiceUrl.
        for (const auto& [key, value] : settings) options.settings.Set(key, value);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        // The transport belongs to this engine and has to be in place before the boot scene loads,
        // as the start already sends requests.
        engine::io::HttpTransport::Install(*engine_);
        // A frame lasts a quarter of a second of game time, so Seconds(3) takes 12 frames.
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_, 0.25f);
        engine::gui::Screen::SetSize(750, 1334);
        fourkitchens::RegisterGameScenes();
        engine_->LoadSceneNow(fourkitchens::kBootScene);
    }

    // Frames, with a moment for the network between them, until the condition holds or ten real
    // seconds pass.
    bool StepUntil(const std::function<bool()>& condition) {
        // The limit uses the steady clock, not the engine's fake one, so a condition that never
        // holds ends the wait even though game time runs far ahead of real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runner_->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        return true;
    }

    // The order of these members matters: they are destroyed in reverse, so the runner goes before
    // the engine it refers to, and the service outlives both.
    testing_support::FakePlatformService service_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(ClientEndToEnd, TheSessionReachesTheServiceAndAnEventReachesTheHost) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited(); }));
    ASSERT_TRUE(StepUntil([this] { return !service_.RequestsTo("/api/report/upload").empty(); }));

    // The upload is an envelope whose "P" member holds the parameters. Only the first upload is
    // read, as later ones may follow.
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
    // Both entries travel in one upload, the opening before the login, and the login carries the
    // device id as uid.
    ASSERT_EQ(logs->Count(), 2);
    EXPECT_EQ((*(*logs)[0])["type"]->OptString(), "open");
    EXPECT_EQ((*(*logs)[1])["type"]->OptString(), "login");
    EXPECT_EQ((*(*logs)[1])["uid"]->OptString(), udid);
    EXPECT_EQ((*(*logs)[1])["name"]->OptString(), "none");

    GlobalData& player = *GlobalData::Ins();
    // The same amount is passed twice so that the last income report describes a call that changes
    // nothing: 100 against 100 gives "0", sent as text.
    player.CoinsNum(100);
    player.CoinsNum(100);
    const auto income = testing_support::LastReported("金币收入");
    ASSERT_TRUE(income);
    EXPECT_EQ(income->Param("收入数量"), "0");
}

}  // namespace

namespace {

// The lobby of a booted game whose desktop host plays ads in the given mode, with the day's sign-in
// closed.
class FreeDiamondEndToEnd : public ClientEndToEnd {
protected:
    void BootLobby(const std::string& adMode) {
        // Offline, so that no update check restarts the game under the test.
        Boot({{"platformServiceUrl", ""}, {"hostAdMode", adMode}, {"hostAdSeconds", "2"}});
        // The player's data is needed by the next line, so being initialised alone is not enough
        // to go on.
        ASSERT_TRUE(StepUntil([] { return GameClient::Client::IsInited() && GlobalData::Ins(); }));
        // A returning player: a new one is taken into the first level.
        GlobalData::Ins()->IsFinishGuidance(true);
        engine::SceneManager::LoadScene("Lobby");
        ASSERT_TRUE(StepUntil([] { return UI::MainBoard::Ins() && LobbyUIMod::Ins(); }));
        // Gives the sign-in time to open before the loop looks for it; checking at once could find
        // the bare board and leave the dialog to cover the button later.
        runner_->Seconds(1.5);
        // The day's sign-in opens by itself; close whatever covers the board.
        for (int i = 0; i < 5; ++i) {
            // Goes back at most five times and stops as soon as the board is on top, so that Back
            // is not sent to the board itself. The frame after each Back lets the closing take
            // effect before the next look.
            const engine::SceneObject* top = testing_support::TopScreen(*LobbyUIMod::Ins());
            if (!top || top->Name() == "MainBoard") break;
            LobbyUIMod::Ins()->Back(true);
            runner_->Frames(1);
        }
        taps_ = std::make_unique<testing_support::TapDriver>(*runner_);
    }
    // Dereferences the board and the found object without a check, so it may be called only after
    // BootLobby has succeeded.
    static engine::SceneObject& FreeObject() { return *UI::MainBoard::Ins()->Owner().Find("LeftBtns/FreeDiamond"); }
    static engine::gui::Button& FreeButton() { return *FreeObject().GetComponent<engine::gui::Button>(); }
    // Answers false also when there is no player or no source yet, so a true answer proves that
    // the music exists and is muted.
    static bool MusicMuted() {
        const UI::AudioPlayer* music = UI::AudioManager::Ins()->MusicPlayer.Get();
        return music && music->Source() && music->Source()->Mute();
    }

    std::unique_ptr<testing_support::TapDriver> taps_;
};

TEST_F(FreeDiamondEndToEnd, AGrantedVideoFreezesTheGameThenPaysTwentyAndGreysTheButton) {
    BootLobby("grant");
    // Taken before the tap, because the payment is checked as a difference and the starting
    // balance is not fixed here.
    const int before = GlobalData::Ins()->DiamondNum();
    taps_->Tap(FreeObject());
    ASSERT_TRUE(StepUntil([] { return ModAd::Instance()->isShowVideo; }));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(MusicMuted());
    // The video has to finish while the time scale is 0, so its length cannot depend on scaled
    // game time; otherwise this wait would run out.
    ASSERT_TRUE(StepUntil([] { return !ModAd::Instance()->isShowVideo; }));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(MusicMuted());
    // The balance and the button are read only after the game has run for a while again, which
    // leaves room for what follows the video's end.
    runner_->Seconds(3);
    EXPECT_EQ(GlobalData::Ins()->DiamondNum(), before + 20);
    EXPECT_FALSE(FreeButton().Interactable());
}

TEST_F(FreeDiamondEndToEnd, ADeclinedVideoPaysNothingAndTimeRunsAgain) {
    BootLobby("decline");
    const int before = GlobalData::Ins()->DiamondNum();
    taps_->Tap(FreeObject());
    ASSERT_TRUE(StepUntil([] { return ModAd::Instance()->isShowVideo; }));
    ASSERT_TRUE(StepUntil([] { return !ModAd::Instance()->isShowVideo; }));
    // Waits as long as the granted case does, so a payment arriving late would be caught too.
    runner_->Seconds(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GlobalData::Ins()->DiamondNum(), before);
    // The button stays usable after a decline, whereas the granted video greys it.
    EXPECT_TRUE(FreeButton().Interactable());
}

TEST_F(FreeDiamondEndToEnd, WithoutAnAdNetworkTheButtonTipsAndAsksNothing) {
    BootLobby("none");
    taps_->Tap(FreeObject());
    // Two frames are enough for the tap's answer, as no video has to be waited for. The missing
    // reports below show that the flow stops before any request is counted.
    runner_->Frames(2);
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("UI_DAILYBONUSDIALOG_ONDOUBLECLICK"));
    EXPECT_FALSE(ModAd::Instance()->isShowVideo);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(testing_support::LastReported("免费钻石")) << "no request was made";
    EXPECT_FALSE(testing_support::LastReported("广告点使用次数"));
}

}  // namespace
