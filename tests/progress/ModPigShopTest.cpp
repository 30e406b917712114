/*
 * Covers the piggy bank's threshold and refresh time, and shop purchases that trade diamonds for
 * boosters. The pig tests depend on the clock and on the stored "PigRefreshTime", while the shop
 * tests set a balance, call GetPropById and compare the player's counts and the toast shown.
 */
#include <gtest/gtest.h>

#include "data/localization/LocalizedUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "progress/ModPig.h"
#include "progress/ModShop.h"
#include "progress/ModulesFixture.h"

namespace {

using progress_test::ModulesFixture;
using ZOdirid::Security::EncryptedPrefs;

class ModPigShopTest : public ModulesFixture {};

TEST_F(ModPigShopTest, ThePiggyBankCanBeEmptiedFrom150Diamonds) {
    ModPig& pig = Make<ModPig>();
    for (auto [diamonds, canGet] : {std::pair{149, false}, std::pair{150, true}, std::pair{200, true}}) {
        player_->PiggBankNum(diamonds);
        EXPECT_EQ(pig.CanGet(), canGet) << diamonds;
    }
}

TEST_F(ModPigShopTest, TheRefreshTimeMovesOnlyWhenItLiesBeforeYesterday) {
    struct Start {
        int advanceDays;
        int refreshedDaysAgo;  // of the stored time after the start, counted from today
    };
    Make<ModPig>();
    const std::int64_t first = Today();
    EXPECT_EQ(EncryptedPrefs::GetLong("PigRefreshTime", 0), first);
    // Each entry is another start of the game. On the same day the stamp is already today's; one
    // day later it is yesterday's and stays; after one more day it is two days old and moves to
    // today.
    for (const Start& start : {Start{0, 0}, Start{1, 1}, Start{1, 0}}) {
        NextDays(start.advanceDays);
        Make<ModPig>();
        EXPECT_EQ(EncryptedPrefs::GetLong("PigRefreshTime", 0), Today() - start.refreshedDaysAgo * progress_test::kDay);
    }
    // The last start set the stamp to today, so what remains is two days (172800 seconds) less the
    // time passed since Today().
    EXPECT_EQ(ModPig::Ins()->RemindTime(), 172800 + Today() - UI::TimeUtil::Timestamp());
}

TEST_F(ModPigShopTest, BuyingWithExactlyThePriceLeavesNoDiamonds) {
    ModShop& shop = Make<ModShop>();
    player_->DiamondNum(120);
    const int candies = player_->MagicCandyNum();
    // The arguments are booster id, amount and price. The price covers the whole purchase: two
    // candies for 120 in total, not 240.
    shop.GetPropById(4, 2, 120);
    EXPECT_EQ(player_->DiamondNum(), 0);
    EXPECT_EQ(player_->MagicCandyNum(), candies + 2);
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("Successful_purchase_of_props"));
}

TEST_F(ModPigShopTest, BuyingWithTooFewDiamondsOnlyShowsTheTip) {
    ModShop& shop = Make<ModShop>();
    player_->DiamondNum(119);
    const int candies = player_->MagicCandyNum();
    shop.GetPropById(4, 1, 120);
    EXPECT_EQ(player_->DiamondNum(), 119);
    EXPECT_EQ(player_->MagicCandyNum(), candies);
    EXPECT_EQ(testing_support::ShownToast(), LocalizedUtil::T("No_enough_diamond"));
}

TEST_F(ModPigShopTest, EachBoosterIdRaisesItsOwnCount) {
    ModShop& shop = Make<ModShop>();
    using Count = int (GlobalData::*)() const;
    // The index is the booster id passed to GetPropById, so the order of these getters must follow
    // the shop's ids.
    const Count counts[] = {&GlobalData::SuperCookerNum, &GlobalData::IncomeDoubleNum, &GlobalData::QuickCookNum,
                            &GlobalData::MagicDessertNum, &GlobalData::MagicCandyNum, &GlobalData::ExtraChoiceNum,
                            &GlobalData::ExtraTimeNum,   &GlobalData::ExtraThreeCustomerNum};
    player_->DiamondNum(1000);
    for (int id = 0; id < 8; ++id) {
        const int before = (player_->*counts[id])();
        shop.GetPropById(id, 3, 1);
        EXPECT_EQ((player_->*counts[id])(), before + 3) << id;
    }
    // Eight purchases at a price of 1 each: 1000 - 8 = 992, though each gave three pieces.
    EXPECT_EQ(player_->DiamondNum(), 992);
}

}  // namespace
