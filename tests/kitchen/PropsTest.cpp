/*
 * Checks the candy and dessert buttons in a running level: where they show, whose patience they
 * refill, what they cost, and when a tap opens the shop or does nothing. Enter builds a level with
 * a chosen patience setting, stocks and customers; a test then taps a button and reads the stocks,
 * the order panels and the progress counters. The candy works only when it lands, so time has to
 * run after the tap, while the dessert is checked straight away.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "framework/assets/Config.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/Props.h"
#include "lobby/UI/ShopDialog.h"
#include "progress/ModShop.h"

namespace {

using kitchen_test::KitchenFixture;

// The candy and dessert buttons of the level; level 11301 offers both.
class PropsTest : public KitchenFixture {
protected:
    static constexpr int kLevel = 11301;

    // Enters the level with patience on or off, the given stocks, and customers of the given
    // patience values on the first panels (none: no active order).
    void Enter(bool patience, int candies, int desserts, const std::vector<float>& patienceValues) {
        Boot();
        // Edited before EnterLevel, so that the level starts with the patience setting asked for.
        EditLevelTable(OpenPatience(kLevel, patience ? 1 : 0));
        Player().MagicCandyNum(candies);
        Player().MagicDessertNum(desserts);
        EnterLevel(kLevel, 1);
        for (std::size_t i = 0; i < patienceValues.size(); ++i) {
            // ShowOrderContent counts panels from 1 and Panel from 0: the first value belongs to
            // order 1 and Panel(0). The patience is written once the order is up, so the test's
            // value is the last one set.
            Orders().ShowOrderContent(static_cast<int>(i) + 1, {0});
            Panel(i).patienceValue = patienceValues[i];
        }
    }
    static Props& Buttons() { return *Manager().Props_; }
    static OrdersGenerator& Orders() { return *Manager().OrdersGenerator_; }
    static OrderStateControl& Panel(std::size_t i) { return *Orders()._orderStateControls.at(i); }
    static float Full() { return UI::Config::Ins()->CustomerPatience; }
    // The booster shops open on the level's dialog stack.
    static int ShopOpenings() {
        // Without a dialog stack there is nothing to search, which counts as no shop.
        const ModWindowDialog* stack = ModWindowDialog::Ins().Get();
        return stack ? static_cast<int>(stack->Owner().GetComponentsInChildren<UI::ShopDialog>().size()) : 0;
    }
    void TapCandy() { taps_.Tap(*Buttons().Candy); }
    void TapDessert() { taps_.Tap(*Buttons().Dessert); }
};

TEST_F(PropsTest, TheButtonsShowFromTheirLevelsWithTheStocks) {
    struct Case {
        int levelId;
        bool candy, dessert;
    };
    // One Boot serves all levels: the stocks are set once and must show in each, even where the
    // button itself is hidden. 10401 and 10501 lie on either side of the candy's first level,
    // 11201 and 11301 of the dessert's.
    Boot();
    Player().MagicCandyNum(4);
    Player().MagicDessertNum(7);
    for (const Case& c : {Case{10401, false, false}, Case{10501, true, false}, Case{11201, true, false},
                          Case{11301, true, true}, Case{20101, true, true}}) {
        EnterLevel(c.levelId, c.levelId / 10000);
        EXPECT_EQ(Buttons().Candy->ActiveSelf(), c.candy) << c.levelId;
        EXPECT_EQ(Buttons().Dessert->ActiveSelf(), c.dessert) << c.levelId;
        EXPECT_EQ(Buttons().magicCandyNum->Content(), "4") << c.levelId;
        EXPECT_EQ(Buttons().magicDessertNum->Content(), "7") << c.levelId;
    }
}

TEST_F(PropsTest, TheCandyFillsTheLowestRunningPatienceOnLanding) {
    struct Case {
        std::vector<float> patience;
        std::size_t target;
    };
    TodaysTasks(R"({"AsDivineHelp": {"Type": 5, "Level": 0}})");
    // The lowest value wins and a tie goes to the first panel: {20, 10, 10} picks panel 1, {10,
    // 10, 30} picks panel 0.
    for (const Case& c : {Case{{30, 10, 20}, 1}, Case{{20, 10, 10}, 1}, Case{{10, 10, 30}, 0}}) {
        Enter(true, 2, 0, c.patience);
        // Read anew in each pass, so the checks ask for a gain of one whatever earlier candies
        // have added.
        const int achieved = AchievementProgress(AchievementType::UseMagicCandy);
        const int helped = DailyTaskProgress(DailyTaskType::AsDivineHelp);
        TapCandy();
        EXPECT_EQ(Player().MagicCandyNum(), 1) << "charged at the tap";
        EXPECT_EQ(Buttons().magicCandyNum->Content(), "1");
        EXPECT_LT(Panel(c.target).patienceValue, Full()) << "not before the candy lands";

        // A refilled patience starts to run down again, so anything less than 1 below full counts
        // as filled.
        ASSERT_TRUE(taps_.RunUntil([&] { return Panel(c.target).patienceValue > Full() - 1; }, 2)) << c.target;
        for (std::size_t i = 0; i < c.patience.size(); ++i) {
            if (i == c.target) continue;
            // Strictly less, because the other customers go on losing patience while the candy
            // flies.
            EXPECT_LT(Panel(i).patienceValue, c.patience[i]) << "panel " << i << " untouched";
        }
        EXPECT_EQ(AchievementProgress(AchievementType::UseMagicCandy), achieved + 1);
        EXPECT_EQ(DailyTaskProgress(DailyTaskType::AsDivineHelp), helped + 1);
        EXPECT_EQ(ShopOpenings(), 0);
    }
}

TEST_F(PropsTest, TheDessertFillsEveryPatienceAtOnce) {
    Enter(true, 0, 2, {30, 10});
    const int achieved = AchievementProgress(AchievementType::UseMagicCake);
    TapDessert();
    EXPECT_EQ(Player().MagicDessertNum(), 1);
    EXPECT_EQ(Buttons().magicDessertNum->Content(), "1");
    // No time is run after the tap: the dessert has nothing to land.
    EXPECT_GT(Panel(0).patienceValue, Full() - 1);
    EXPECT_GT(Panel(1).patienceValue, Full() - 1);
    EXPECT_EQ(AchievementProgress(AchievementType::UseMagicCake), achieved + 1);

    // A customer whose patience does not run yet still costs the dessert.
    Enter(false, 0, 2, {20});
    // The table switched patience off, so the panel does not run; setting the flag by hand makes
    // the dessert usable all the same.
    Player().isOpenPatience = true;
    ASSERT_FALSE(Panel(0).IsRunningPatience);
    TapDessert();
    EXPECT_EQ(Player().MagicDessertNum(), 1);
    // Nothing runs down here, so the refill from 20 can be compared exactly.
    EXPECT_EQ(Panel(0).patienceValue, Full());
}

TEST_F(PropsTest, WhenABoosterDoesNothingOrOpensTheShop) {
    struct Case {
        const char* why;
        bool patience;
        int stock;
        std::vector<float> customers;
        bool dessert;
        bool shop;
    };
    // The rows fix which condition wins. For the candy a missing customer comes before an empty
    // stock, so no shop opens, but an empty stock comes before patience being off, so the shop
    // does open. For the dessert it is the other way round: with patience off, even an empty stock
    // opens nothing.
    const std::vector<Case> cases{
        {"candy, no customer", true, 2, {}, false, false},
        {"candy, no customer, no stock", true, 0, {}, false, false},
        {"candy, no stock", true, 0, {20}, false, true},
        {"candy without patience", false, 2, {20}, false, false},
        {"candy without patience, no stock", false, 0, {20}, false, true},
        {"dessert, no customer", true, 2, {}, true, false},
        {"dessert, no stock", true, 0, {20}, true, true},
        {"dessert without patience", false, 2, {20}, true, false},
        {"dessert without patience, no stock", false, 0, {20}, true, false},
    };
    for (const Case& c : cases) {
        Enter(c.patience, c.stock, c.stock, c.customers);
        const std::vector<float> before = c.customers;
        const int shopped = ShopOpenings();
        if (c.dessert) {
            TapDessert();
        } else {
            TapCandy();
        }
        // The condition is never true, so the whole 1.5 passes and a late refill has time to show.
        taps_.RunUntil([] { return false; }, 1.5);
        EXPECT_EQ(Player().MagicCandyNum(), c.stock) << c.why;
        EXPECT_EQ(Player().MagicDessertNum(), c.stock) << c.why;
        EXPECT_EQ(ShopOpenings() - shopped, c.shop ? 1 : 0) << c.why;
        // Patience may fall during the wait or stand still where it is off, hence "at most".
        for (std::size_t i = 0; i < c.customers.size(); ++i)
            EXPECT_LE(Panel(i).patienceValue, before[i]) << c.why << ": no patience given";
    }
}

TEST_F(PropsTest, CandyBoughtInTheLevelShowsOnItsButton) {
    Enter(true, 1, 1, {});
    Player().DiamondNum(500);
    // Id 4 adds to the candies, 1 + 3 = 4, and id 3 to the desserts, 1 + 2 = 3. The texts must
    // follow without entering the level again.
    ModShop::Ins()->GetPropById(4, 3, 100);
    EXPECT_EQ(Buttons().magicCandyNum->Content(), "4");
    ModShop::Ins()->GetPropById(3, 2, 100);
    EXPECT_EQ(Buttons().magicDessertNum->Content(), "3");
}

}  // namespace
