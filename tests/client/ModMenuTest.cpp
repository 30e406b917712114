/*
 * Drives the mod menu's update check against a scripted platform service and watches what follows:
 * a restart, an opened address, a log line or nothing. The fixture boots a scene that holds the
 * menu; a test then scripts the reply, calls OnInit to begin the check and steps frames with
 * Settle until the traffic, the patching and the client's start are over. Resume imitates the game
 * going to the background and back, which can trigger a later check. Replies must therefore be
 * scripted before OnInit, and the fake clock moved before Resume.
 */
#include <gmock/gmock.h>

#include "client/GameClient/Client.h"
#include "client/ModMenu.h"
#include "data/resources/UResources.h"
#include "data/update/UpdateFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Browser.h"
#include "engine/res/TextAsset.h"
#include "support/LogCapture.h"
#include "support/ZipWriter.h"

namespace {

using engine::SceneManager;
using testing::ElementsAre;
using testing::SizeIs;
using update_test::WriteBytes;
using ZOdirid::Update::UpdateManager;

// A boot scene with the client's stack kept across loads beside a plain root, and a "Lobby" that
// counts its builds.
class ModMenuTest : public update_test::UpdateFixture {
protected:
    ModMenuTest() { Boot({{"platformServiceUrl", PlatformBase()}}); }

    // May be called again inside a test to start over with other settings; menu_ then points at
    // the component of the newly built boot scene.
    void Boot(const std::vector<std::pair<std::string, std::string>>& settings) {
        Start(settings);
        // The version code 5 written here is the "version" that the check's request reports.
        WriteClientConfig("{\"Version\":\"1.0.0\",\"VersionCode\":5}");
        SceneManager::Register("Boot", [this](engine::Scene&) {
            engine::SceneObject* menu = engine::SceneObject::Create("ModMenu");
            // The restart loads "Lobby", and without this the load would take the menu and its
            // stack away with the boot scene.
            menu->KeepAcrossLoads();
            menu_ = menu->AddComponent<UI::ModMenu>();
            engine::SceneObject::Create("BootRoot");
        });
        SceneManager::Register("Lobby", [this](engine::Scene&) {
            ++lobbyBuilds_;
            engine::SceneObject::Create("LobbyRoot");
        });
        engine_->LoadSceneNow("Boot");
    }
    // The cast is unchecked, so it holds only while the engine is started with a FakeClock.
    engine::FakeClock& Clock() { return static_cast<engine::FakeClock&>(engine_->GetClock()); }
    // Frames until the update traffic is over, at most a few seconds.
    void Settle() {
        // The deadline runs on the real clock, because the sleeps below pass real time while the
        // game's clock is a fake one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // At least one frame runs before Idle is asked, so work that the caller has just queued
        // can begin. Running into the deadline is not reported here; the test's own expectations
        // then fail.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runner_->Frames(1);
        } while ((!Idle() || UpdateManager::Ins().IsPatching() || Starting()) && std::chrono::steady_clock::now() < deadline);
        runner_->Frames(1);
    }
    // A client whose start waits for the host's answer.
    static bool Starting() { return GameClient::Client::Ins() && !GameClient::Client::IsInited(); }
    // Both changes are sent with no frame between them, and Settle then waits out a check if one
    // was started.
    void Resume() {
        engine_->SetPaused(true);
        engine_->SetPaused(false);
        Settle();
    }

    // A handle, so a test can ask whether the component still exists after a scene load.
    engine::Handle<UI::ModMenu> menu_;
    // Booting does not load "Lobby", so 0 means that no restart took place and 1 that there was
    // one.
    int lobbyBuilds_ = 0;
};

// The restarted client checks once more and finds nothing new. Two checks, two finished starts and
// a single lobby build together show that the restart does not repeat itself.
TEST_F(ModMenuTest, AppliedPatchesRestartTheGameOnceTheyPassTheCheck) {
    testing_support::LogCapture capture;
    const std::string bundle = testing_support::ZipWriter::Bytes({{"Title.txt", "patched"}}, assets_ / "scratch.zip");
    Publish(1, {{"UI_!_Title", 1, bundle}});
    const std::int64_t started = Clock().UnixSeconds();
    menu_->OnInit();
    // Kept for comparing addresses; the restart destroys this client, so the pointer must not be
    // followed after Settle.
    GameClient::Client* first = GameClient::Client::Ins().Get();
    Settle();
    EXPECT_EQ(capture.Count("Find patch: notice, " + std::to_string(bundle.size())), 1);
    // The restart replaced the client; the new one started, and its check kept to the 10800 s rule.
    ASSERT_NE(GameClient::Client::Ins().Get(), nullptr);
    EXPECT_NE(GameClient::Client::Ins().Get(), first);
    EXPECT_TRUE(GameClient::Client::IsInited());
    EXPECT_EQ(capture.Count("客户端初始化结束"), 2);
    EXPECT_THAT(Checks(), SizeIs(2));
    int clients = 0;
    // Each comparison adds 0 or 1, so a client object left over from before the restart would give
    // 2.
    for (const engine::SceneObject* root : SceneManager::KeptScene().RootObjects()) clients += root->Name() == "Client";
    EXPECT_EQ(clients, 1) << "the old client object is gone";
    EXPECT_EQ(lobbyBuilds_, 1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Lobby");
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects().front()->Name(), "LobbyRoot");
    EXPECT_TRUE(menu_) << "the client's stack is kept";
    // The fake clock moves on with every frame the traffic takes.
    EXPECT_GE(UI::ModMenu::PassUpdateTime(), started);
    EXPECT_LE(UI::ModMenu::PassUpdateTime(), Clock().UnixSeconds());
    auto title = std::dynamic_pointer_cast<const engine::res::TextAsset>(ZOdirid::Update::UResources::Load("UI/Title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), "patched");
    // A later check that passes without patches restarts nothing.
    Clock().Advance(20000);
    // 20000 seconds is past the 10800 limit, so this resume does check, which makes the third.
    Resume();
    EXPECT_THAT(Checks(), SizeIs(3));
    EXPECT_EQ(lobbyBuilds_, 1);
}

TEST_F(ModMenuTest, ResumeChecksAgainOnlyOnceTheLastPassIsMoreThan10800SecondsOld) {
    // An answer without patches lets the check pass and sets the pass time, with no restart.
    ReplyAlways(Answer(0, 0, {}));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(0)) << "no check before OnInit";
    menu_->OnInit();
    Settle();
    ASSERT_THAT(Checks(), SizeIs(1));
    // The udid differs between runs, so it is matched by its shape of 36 hex digits and dashes.
    EXPECT_THAT(Checks()[0],
              testing::MatchesRegex("\\{\"version\":5,\"patchVersion\":0,\"appId\":\"5E0C3A71D94B28F6A1C7E30B9D5F4862\","
                                    "\"pkgType\":\"desktop\",\"udid\":\"[0-9a-f-]{36}\"\\}"));
    const std::int64_t passed = UI::ModMenu::PassUpdateTime();
    // The limit is exclusive: an age of exactly 10800 holds the check back and 10801 lets it
    // through.
    Clock().Set(static_cast<double>(passed + 10800));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(1));
    Clock().Set(static_cast<double>(passed - 5));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(1)) << "a pass in the future holds too";
    Clock().Set(static_cast<double>(passed + 10801));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(2));
    EXPECT_EQ(lobbyBuilds_, 0);
}

// An "E" text in the reply is the error. The pass time stays 0, and a resume without an earlier
// pass does not check, however far the clock has moved.
TEST_F(ModMenuTest, AFailedCheckIsLoggedAndLeavesNoPassSoResumeDoesNotCheck) {
    testing_support::LogCapture capture;
    ReplyAlways("{\"E\":\"签名错误\"}");
    menu_->OnInit();
    Settle();
    EXPECT_EQ(capture.Count("热更新出错: 签名错误"), 1);
    EXPECT_EQ(UI::ModMenu::PassUpdateTime(), 0);
    Clock().Advance(20000);
    Resume();
    EXPECT_THAT(Checks(), SizeIs(1));
}

TEST_F(ModMenuTest, AFullPackageOfferOpensItsAddress) {
    std::vector<std::string> opened;
    engine::io::Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ReplyAlways("{\"P\":{\"Type\":1,\"Version\":6,\"URL\":\"https://store.example/fourkitchens.apk\",\"Info\":\"新版本\"}}");
    menu_->OnInit();
    Settle();
    EXPECT_THAT(opened, ElementsAre("https://store.example/fourkitchens.apk"));
}

TEST_F(ModMenuTest, WithoutACheckAddressTheCheckIsSkippedWithALogLine) {
    // Replaces the constructor's boot, which had set a platform address.
    Boot({});
    testing_support::LogCapture capture;
    // This leftover is gone at the end, which shows that the download directory is cleared even
    // when no check is made.
    WriteBytes(DownloadDir() / "stale", "from an unfinished run");
    menu_->OnInit();
    Settle();
    EXPECT_EQ(capture.Count("No update check address is set: the update check is skipped"), 1);
    EXPECT_THAT(Checks(), SizeIs(0));
    EXPECT_THAT(DownloadedNames(), testing::IsEmpty()) << "the update manager still starts";
}

}  // namespace
