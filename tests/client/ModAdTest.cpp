#include <gtest/gtest.h>

#include "client/ModAd.h"
#include "engine/core/Engine.h"
#include "support/FakeClockOptions.h"

namespace {

TEST(ModAd, KeepsEachRequestAndAnInterstitialWithProbabilityOneAlwaysGoes) {
    engine::Engine engine{testing_support::FakeClockOptions()};
    ModAd& ads = ModAd::Instance();
    for (int i = 0; i < 20; ++i) ads.ShowInterWithPro("shop_back_hall", 1);
    EXPECT_EQ(ads.Requests().size(), 20u);
    bool watched = false;
    ads.ShowVideo("double", [&watched](bool over) { watched = over; });
    ads.Requests().back().isWatchVideoOver(true);
    EXPECT_TRUE(watched);
    EXPECT_EQ(ads.Requests().back().kind, "video");
}

}  // namespace
