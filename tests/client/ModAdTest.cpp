/*
 * Tests how the ad facade treats the game around an ad: time and music stop when the host reports
 * a start, and run again when it reports the finish. A request alone changes nothing; the facade
 * turns down further requests only once a start has reached it. Host reports take effect two
 * engine steps after they are sent, so the tests call Replies() before looking at the state.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/ModAd.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"

namespace {

constexpr const char* kVideo = "showVideoAds";
constexpr const char* kInter = "showInterAds";

// The client on a scripted host, its ad facade and a music channel.
class ModAdTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the engine and the client
    // already exist when the scene objects are created.
    ModAdTest() {
        engine::SceneObject::Create("ModMenu")->AddComponent<ModAd>();
        engine::SceneObject* audio = engine::SceneObject::Create("AudioManager");
        auto* manager = audio->AddComponent<UI::AudioManager>();
        manager->MusicPlayer = engine::SceneObject::Create("MusicPlayer", audio)->AddComponent<UI::AudioPlayer>();
    }
    static ModAd& Ads() { return *ModAd::Instance(); }
    testing_support::ScriptedHost& Host() const { return *client_.Scripted(); }
    static int EventCount(const std::string& id) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& fired : testing_support::ReportedEvents()) count += fired.id == id;
        return count;
    }
    static bool MusicMuted() { return UI::AudioManager::Ins()->MusicPlayer->Source()->Mute(); }
    // The host's replies reach their handlers two frames later.
    void Replies() {
        engine_.Step(0.0f);
        engine_.Step(0.0f);
    }

    // Declared before client_, which is built on it and must be destroyed first.
    engine::Engine engine_{testing_support::FakeClockOptions()};
    testing_support::StartedClient client_{engine_, testing_support::StartedClient::On::ScriptedHost};
};

TEST_F(ModAdTest, AVideoFreezesTheGameWhileItShowsAndOtherRequestsAreDropped) {
    // A list rather than a flag, so that a second answer or one from the dropped request would
    // show up.
    std::vector<bool> heard;
    Ads().ShowVideo("timeLackVideo", [&heard](bool over) { heard.push_back(over); });
    ASSERT_EQ(Host().AdRequests(kVideo), 1u);
    EXPECT_EQ(std::get<std::string>(Host().CallsOf(kVideo)[0].args[0]), "timeLackVideo");
    EXPECT_EQ(EventCount("广告点使用次数"), 1);

    Host().StartAd(kVideo);
    Replies();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(Ads().isShowVideo);
    // Neither request reaches the host, and the usage event stays at 1, so a dropped request is
    // not counted as a use.
    Ads().ShowVideo("addOneRole", [&heard](bool over) { heard.push_back(over); });
    Ads().ShowInter("level_lose_inter");
    EXPECT_EQ(Host().AdRequests(kVideo), 1u) << "one ad at a time";
    EXPECT_EQ(Host().AdRequests(kInter), 0u);
    EXPECT_EQ(EventCount("广告点使用次数"), 1);

    Host().FinishAd(kVideo, true);
    Replies();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(Ads().isShowVideo);
    EXPECT_THAT(heard, testing::ElementsAre(true)) << "the dropped request never hears back";
}

TEST_F(ModAdTest, AFinishWithoutStatusOrWithFalseCountsAsNotWatched) {
    for (const std::optional<bool> status : {std::optional<bool>(), std::optional<bool>(false)}) {
        // Empty until the callback runs, which tells an answer of false from no answer at all.
        std::optional<bool> heard;
        Ads().ShowVideo("extraChoice", [&heard](bool over) { heard = over; });
        Host().StartAd(kVideo);
        // Sent before any step, so the start and the finish are both delivered by the single
        // Replies() below.
        Host().FinishAd(kVideo, status);
        Replies();
        EXPECT_EQ(heard, false);
    }
}

TEST_F(ModAdTest, TheEndOfAnInterstitialRunsTheGameWhateverItWasBefore) {
    testing_support::LogCapture log;
    Ads().ShowInter("level_lose_inter");
    Ads().ShowInter("level_fail_inter");
    ASSERT_EQ(Host().AdRequests(kInter), 2u) << "both are asked before the host starts either";

    // Time is already frozen before the ad starts. A scale of 1 at the end therefore shows that
    // the finish sets it to 1 instead of restoring the earlier value.
    engine::Time::SetTimeScale(0);
    Host().StartAd(kInter, 0);
    Replies();
    EXPECT_TRUE(Ads().isShowInter);
    Host().FinishAd(kInter, std::nullopt, 0);
    Replies();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Ads().isShowInter);
    // Two requests were made but one ad was started, so the line is logged once.
    EXPECT_EQ(log.Count("ShowInter........"), 1);
}

TEST_F(ModAdTest, AStartWithoutFinishLeavesTheGameFrozen) {
    Ads().ShowInter("shop_back_hall");
    Host().StartAd(kInter);
    Replies();
    // Ten steps of 0.1 make one second, in which nothing releases the game by itself.
    for (int frame = 0; frame < 10; ++frame) engine_.Step(0.1f);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Ads().isShowInter);
}

TEST_F(ModAdTest, AnInterstitialWithProbabilityOneAlwaysGoesAndWithZeroNeverOnASeededSource) {
    engine::Random::Shared().Seed(7);
    // No ad is ever started here, so none of the 50 requests is dropped for another one showing.
    // The second loop must leave the total at 50.
    for (int i = 0; i < 50; ++i) Ads().ShowInterWithPro("shop_back_hall", 1);
    EXPECT_EQ(Host().AdRequests(kInter), 50u);
    for (int i = 0; i < 50; ++i) Ads().ShowInterWithPro("shop_back_hall", 0);
    EXPECT_EQ(Host().AdRequests(kInter), 50u);
}

}  // namespace
