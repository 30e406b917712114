#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/ModAd.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"
#include "support/StartedClient.h"

namespace {

// The client and its ad facade without a host: every request waits for the test to start and
// finish it.
class ModAdTest : public testing::Test {
protected:
    ModAdTest() {
        GameClient::Client::Create();
        engine::SceneObject::Create("ModMenu")->AddComponent<ModAd>();
    }
    static ModAd& Ads() { return *ModAd::Instance(); }
    static GameClient::AdsModule& Host() { return GameClient::Client::Ins()->Ads; }
    static int EventCount(const std::string& id) {
        int count = 0;
        for (const auto& fired : testing_support::ReportedEvents()) count += fired.id == id;
        return count;
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
};

TEST_F(ModAdTest, AVideoFreezesTheGameWhileItShowsAndReportsTheViewOnceItHasGone) {
    std::vector<bool> heard;
    Ads().ShowVideo("timeLackVideo", [&heard](bool over) { heard.push_back(over); });
    ASSERT_EQ(Host().VideoRequests().size(), 1u);
    EXPECT_EQ(Host().VideoRequests()[0].placement, "timeLackVideo");
    EXPECT_EQ(EventCount("广告点使用次数"), 1);

    Host().VideoRequests()[0].start();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(Ads().isShowVideo);
    Ads().ShowVideo("addOneRole", [&heard](bool over) { heard.push_back(over); });
    Ads().ShowInter("level_lose_inter");
    EXPECT_EQ(Host().VideoRequests().size(), 1u) << "one ad at a time";
    EXPECT_TRUE(Host().InterRequests().empty());
    EXPECT_EQ(EventCount("广告点使用次数"), 1);

    Host().VideoRequests()[0].finish(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Ads().isShowVideo);
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

TEST_F(ModAdTest, TheEndOfAnInterstitialRunsTheGameWhateverItWasBefore) {
    testing_support::LogCapture log;
    Ads().ShowInter("level_lose_inter");
    Ads().ShowInter("level_fail_inter");
    ASSERT_EQ(Host().InterRequests().size(), 2u) << "both are asked before the host starts either";

    engine::Time::SetTimeScale(0);
    Host().InterRequests()[0].start();
    EXPECT_TRUE(Ads().isShowInter);
    Host().InterRequests()[0].finish();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Ads().isShowInter);
    EXPECT_EQ(log.Count("ShowInter........"), 1);
}

TEST_F(ModAdTest, AnInterstitialWithProbabilityOneAlwaysGoesAndWithZeroAlmostNever) {
    for (int i = 0; i < 50; ++i) Ads().ShowInterWithPro("shop_back_hall", 1);
    EXPECT_EQ(Host().InterRequests().size(), 50u);
    for (int i = 0; i < 50; ++i) Ads().ShowInterWithPro("shop_back_hall", 0);
    EXPECT_LE(Host().InterRequests().size(), 51u);
}

}  // namespace
