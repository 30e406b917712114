/*
 * Follows the orders through a level: built from table text or dealt at random, handed out, shown
 * on panels, served dish by dish and counted until the batch ends. The generator owns the lists
 * and picks the panel that gets a dish, and each panel keeps two maps by slot, one of dishes still
 * owed and one of the icons shown. A served dish leaves the first map at once and the second when
 * its flight lands, so tests wait for the landing before they check icons, rewards or completion.
 * The end of a batch then leads to the delayed decision about the level.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalSaveData.h"
#include "progress/ModAchievement.h"

namespace {

using Order = OrdersGenerator::Order;
using Orders = std::vector<Order>;
using testing::ElementsAre;
using testing::IsEmpty;

class OrdersTest : public kitchen_test::KitchenFixture {
protected:
    static OrdersGenerator& Generator() { return *Manager().OrdersGenerator_; }
    // Panels are numbered from 1 and stored from 0, so panel 1 is entry 0. A number out of range
    // throws instead of reading past the list.
    static OrderStateControl& Panel(int fsmId) { return *Generator()._orderStateControls.at(fsmId - 1); }
    static TopBar& Bar() { return *Manager().OrderCanvas_->TopBar_; }
    // Flattened and sorted, so two deals compare equal when they hold the same dishes, whichever
    // order each went to.
    static std::vector<int> Units(const Orders& orders) {
        std::vector<int> units;
        for (const Order& order : orders) units.insert(units.end(), order.begin(), order.end());
        std::sort(units.begin(), units.end());
        return units;
    }
    static int Achievement(AchievementType type) {
        for (const auto& info : ModAchievement::Ins()->AchievementInfos())
            if (info->Type() == type) return info->Progress;
        // No such achievement gives -1, which can't be mistaken for one that is still at 0.
        return -1;
    }
};

TEST_F(OrdersTest, FixedOrderTexts) {
    EnterLevel(10101, 1);
    struct Case {
        const char* text;
        Orders orders;
    };
    // Bars separate orders and commas separate dishes. Spaces around a number are ignored, an
    // empty piece between commas is dropped and a negative number is kept, while an empty stretch
    // between bars stays as an empty order. So "|-1,,4|" gives an empty order, then -1 and 4, then
    // another empty one.
    for (const Case& c : {Case{"3||1", {{3}, {}, {1}}}, Case{" 1 , 2|0", {{1, 2}, {0}}}, Case{"", {{}}},
                          Case{"|-1,,4|", {{}, {-1, 4}, {}}}}) {
        EXPECT_EQ(Generator().BuildConstantLevelList(c.text), c.orders) << c.text;
    }
    testing_support::LogCapture log;
    // A piece that isn't a number costs only itself: the 1 beside it and the order after it stay.
    EXPECT_EQ(Generator().BuildConstantLevelList("1,x|2"), (Orders{{1}, {2}}));
    EXPECT_TRUE(log.Contains("\"x\"")) << "the piece is named";
}

TEST_F(OrdersTest, TheLevelTablesGiveTheOrders) {
    EnterLevel(10101, 1);
    EXPECT_EQ(Generator().orderArrList, (Orders{{1, 5}, {0}, {1}, {5}}));
    EXPECT_EQ(Generator().orderArrListCopy, Generator().orderArrList);
    EXPECT_EQ(Generator().ThisTimeOrderNum(), 4);
    EXPECT_EQ(Generator()._orderStateControls.size(), 4u);

    testing_support::LogCapture log;
    // The parser gives three orders for this text, the middle one empty; the level then keeps the
    // two that have dishes.
    EditLevelTable(LevelCell("restaurant_1", 10101, 9, std::string("3||1")));
    EnterLevel(10101, 1);
    EXPECT_EQ(Generator().orderArrList, (Orders{{3}, {1}})) << "an order without dishes is left out";
    EXPECT_TRUE(log.Contains("orders without dishes"));

    EditLevelTable(LevelCell("restaurant_1", 10401, 2, 0));
    EnterLevel(10401, 1);
    EXPECT_EQ(Generator().cutOrderNum, 70);
    EXPECT_EQ(Generator().orderArrList.size(), 70u);
}

TEST_F(OrdersTest, RandomListsFromDishCounts) {
    EnterLevel(10101, 1);
    OrdersGenerator& generator = Generator();
    // Expects one order for each single, led by that dish, followed by the extra orders. Only the
    // front dish is fixed because further dishes may be added to it, up to three in all. A failed
    // assertion in here leaves the lambda, not the test.
    auto singlesThenExtras = [](const Orders& orders, const std::vector<int>& singles, std::size_t extraOrders) {
        ASSERT_EQ(orders.size(), singles.size() + extraOrders);
        for (std::size_t k = 0; k < singles.size(); ++k) {
            EXPECT_EQ(orders[k].front(), singles[k]) << k;
            EXPECT_LE(orders[k].size(), 3u);
        }
        for (std::size_t k = singles.size(); k < orders.size(); ++k) {
            EXPECT_GE(orders[k].size(), 1u);
            EXPECT_LE(orders[k].size(), 3u);
        }
    };
    // The number of orders is set by hand before each deal. The list gives a count for each dish:
    // dish 0 once and dish 1 twice make three singles, so the fourth order is an extra one.
    generator.cutOrderNum = 4;
    const Orders small = generator.BuildOrderList({1, 2, 0});
    singlesThenExtras(small, {0, 1, 1}, 1);
    EXPECT_THAT(Units(small), testing::Each(testing::Lt(2))) << "dish 2 is never dealt";

    // Three units for five orders leave two extras, and dish 1, with a count of 0, must not turn
    // up in them either.
    generator.cutOrderNum = 5;
    const Orders other = generator.BuildOrderList({2, 0, 1});
    singlesThenExtras(other, {0, 0, 2}, 2);
    EXPECT_THAT(Units(other), testing::Not(testing::Contains(1)));

    // As many units as orders: each order starts with its own dish and no extra order is added.
    generator.cutOrderNum = 3;
    singlesThenExtras(generator.BuildOrderList({1, 1, 1}), {0, 1, 2}, 0);

    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        // A fixed seed for each lap lets a failing deal be repeated from the number in the
        // message.
        engine::Random::Shared().Seed(seed);
        generator.cutOrderNum = 3;
        const Orders dealt = generator.BuildOrderList({2, 1, 1});  // one unit more than orders
        ASSERT_EQ(dealt.size(), 3u);
        ASSERT_EQ(Units(dealt), (std::vector<int>{0, 0, 1, 2})) << "seed " << seed;
        // Four units for three orders: the surplus one joins the first order, which leaves one
        // dish for each of the others.
        ASSERT_EQ(dealt[0].size(), 2u);
        ASSERT_EQ(dealt[1].size(), 1u);
        // Seven units for two orders are more than three dishes each could hold, and still none
        // may be lost.
        generator.cutOrderNum = 2;
        ASSERT_EQ(Units(generator.BuildOrderList({3, 2, 2})), (std::vector<int>{0, 0, 0, 1, 1, 2, 2}))
            << "seed " << seed;
    }

    testing_support::LogCapture log;
    // With nothing to deal the list comes back empty and a message is logged, although orders were
    // asked for.
    EXPECT_THAT(generator.BuildOrderList({0, 0, 0}), IsEmpty());
    EXPECT_TRUE(log.Contains("deals no dishes"));
}

TEST_F(OrdersTest, HandOutAndExtraCustomers) {
    EnterLevel(10101, 1);
    OrdersGenerator& generator = Generator();
    EXPECT_EQ(generator.GetOrderList(), (Order{1, 5})) << "list order before the tutorial is finished";
    EXPECT_EQ(generator.GetOrderList(), (Order{0}));
    // From here on the hand-out order is no longer checked, so the two remaining orders are just
    // taken to empty the list.
    GlobalData::Ins()->IsFinishGuidance(true);
    generator.GetOrderList();
    generator.GetOrderList();
    EXPECT_FALSE(generator.HasOrder());
    EXPECT_EQ(generator.GetOrderList(), std::nullopt);

    // Time stands as it does behind the shortage dialog, and adding customers must set it running
    // again.
    engine::Time::SetTimeScale(0);
    generator.AddExtraCustomer(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(generator.orderArrList, (Orders{{1, 5}, {0}, {1}})) << "the first three built";
    EXPECT_EQ(generator.ThisTimeOrderNum(), 3);
    EXPECT_EQ(Bar().cutPersonNum, 3);
    EXPECT_EQ(Achievement(AchievementType::UseMoreGuests), 1);

    // Three orders are still waiting, yet the result is 4 and not 7: the list is replaced, not
    // extended. Asking for 9 is cut down to the four orders the level built, and the customer
    // count follows.
    generator.AddExtraCustomer(9);
    EXPECT_EQ(generator.orderArrList.size(), 4u) << "more than the level built uses them all";
    EXPECT_EQ(generator.ThisTimeOrderNum(), 4);
    EXPECT_EQ(Bar().cutPersonNum, 4);
}

// Serving: each case shows orders on panels 1 … 3 (patience left in seconds) and serves one dish.
TEST_F(OrdersTest, ServedDishGoesToTheOrderThatNeedsItMost) {
    struct Shown {
        Order order;
        float patience;
    };
    struct Case {
        const char* what;
        bool patience;
        std::vector<Shown> panels;
        int dish;
        bool juice;
        int servedPanel;  // 0: none
        // The position of the dish within its order, which is also its key in the panel's map.
        int servedSlot;
    };
    // Take the first two rows: panel 1 owes dishes 1 and 2 with 30 seconds left, panel 2 owes dish
    // 2 with 10. Dish 2 goes to panel 2, whose customer leaves sooner, and dish 1 goes to panel 1,
    // the only one owing it. The two rows without patience show the same orders and differ only in
    // how they are served: the plate completes panel 2, the cup goes to slot 1 of panel 1.
    const std::vector<Case> cases{
        {"stage 1: the customer closest to leaving", true, {{{1, 2}, 30}, {{2}, 10}}, 2, false, 2, 0},
        {"stage 3: the only one owing it", true, {{{1, 2}, 30}, {{2}, 10}}, 1, false, 1, 0},
        {"stage 2: the one owing only it", true, {{{1, 3}, 10}, {{2}, 20}, {{2, 2}, 30}}, 2, false, 2, 0},
        {"equal patience: the later panel still in stage 2", true, {{{1}, 50}, {{2}, 50}}, 2, false, 2, 0},
        {"no patience, a plate: stage 2", false, {{{4, 5}, 50}, {{5}, 50}}, 5, false, 2, 0},
        {"no patience, a cup: stage 3", false, {{{4, 5}, 50}, {{5}, 50}}, 5, true, 1, 1},
        {"owing [2, 2] twice", false, {{{2, 2}, 50}}, 2, false, 1, 0},
        {"nobody owes it", true, {{{1}, 20}}, 3, false, 0, 0},
    };
    std::vector<int> found;  // stations told of their serve
    for (const Case& c : cases) {
        EnterLevel(10101, 1);
        found.clear();
        // Takes away the sounds recorded so far, so the count below holds only those of the serve.
        UI::AudioManager::Ins()->SfxPlayer->Source()->TakeOneShots();
        // Set after the level is entered, because entering writes this flag from the level's
        // record.
        GlobalData::Ins()->isOpenPatience = c.patience;
        for (std::size_t k = 0; k < c.panels.size(); ++k) {
            Generator().ShowOrderContent(static_cast<int>(k) + 1, c.panels[k].order);
            // Showing an order fills its patience, so the case's value has to be written
            // afterwards.
            Panel(static_cast<int>(k) + 1).patienceValue = c.panels[k].patience;
        }
        Messenger::AddListener(MessageId::FindFoodSucceed,
                               Callback<int>::FromCallable([&found](int station) { found.push_back(station); }));
        int findIt = 0;
        if (c.juice) {
            // A cup reports its serve through this callback, a plate through the message with its
            // station, 9 here. The 7 is the price in coins, checked on the top bar.
            Generator().SearchCutJuice(c.dish, {0, 0, 0}, 7, [&findIt] { ++findIt; });
        } else {
            Generator().SearchCutDishesIndex(c.dish, {0, 0, 0}, 9, 7);
        }
        runner_.Frames(1);
        for (std::size_t k = 0; k < c.panels.size(); ++k) {
            const int fsmId = static_cast<int>(k) + 1;
            const bool served = fsmId == c.servedPanel;
            // For the panel served, its slot must be gone; for the others this line holds by
            // itself, and the size check below shows that they lost nothing.
            EXPECT_EQ(Panel(fsmId).CutOrderFoodIndexDict.contains(c.servedSlot) && served, false) << c.what;
            EXPECT_EQ(Panel(fsmId).CutOrderFoodIndexDict.size(), c.panels[k].order.size() - (served ? 1 : 0)) << c.what;
        }
        const bool any = c.servedPanel != 0;
        EXPECT_EQ(Bar().GameoverCoinNum(), any ? 7 : 0) << c.what;
        EXPECT_EQ(Generator().batterControl->CutHitCount, any ? 1 : 0) << c.what;
        EXPECT_EQ(findIt, any && c.juice ? 1 : 0) << c.what;
        EXPECT_EQ(found, (any && !c.juice ? std::vector<int>{9} : std::vector<int>{})) << c.what;
        EXPECT_EQ(UI::AudioManager::Ins()->SfxPlayer->Source()->TakeOneShots().size(), any ? 1u : 0u) << c.what;
        if (std::string(c.what) == "owing [2, 2] twice") {
            // After the first serve took slot 0, the second must find slot 1 and leave nothing
            // owed.
            Generator().SearchCutDishesIndex(2, {0, 0, 0}, 9, 7);
            EXPECT_THAT(Panel(1).CutOrderFoodIndexDict, IsEmpty());
        }
    }
}

TEST_F(OrdersTest, APanelShowsItsOrderAtOnceAndTakesDeliveredDishesOff) {
    EnterLevel(10101, 1);
    OrderStateControl& panel = Panel(1);
    EXPECT_EQ(panel.StateName(), "OrderStateControl.OrderHideState");
    Generator().ShowOrderContent(1, {0, 3});
    EXPECT_EQ(panel.StateName(), "OrderStateControl.OrderShowState");
    EXPECT_EQ(panel.CutOrderFoodIndexDict, (std::map<int, int>{{0, 0}, {1, 3}}))
        << "its own event 14 arrived in the call";
    ASSERT_EQ(panel.CutOrderObjDict.size(), 2u);
    EXPECT_EQ(panel.CutOrderObjDict.at(1)->Name(), "MapleAndCheese");
    EXPECT_EQ(Generator().cutActiveOrderCount, 1);

    const float full = panel.patienceValue;
    Generator().SearchCutDishesIndex(0, {0, 0, 0}, 1, 5);
    runner_.Seconds(0.85);
    // The serve took the dish off the owed map at once, but its icon stays until the flight lands,
    // within these 0.85 seconds.
    EXPECT_EQ(panel.CutOrderObjDict.size(), 1u) << "the icon goes when the flight lands";
    EXPECT_EQ(panel.patienceValue, full) << "full patience stays full";
    EXPECT_EQ(Achievement(AchievementType::GiveDishes), 1);
}

TEST_F(OrdersTest, TheLastTwoDishesHalfASecondApartCompleteTheOrderAtTheFirstLanding) {
    EnterLevel(10101, 1);
    std::vector<int> emptied;
    Messenger::AddListener(MessageId::OrderPanelEmpty,
                           Callback<int>::FromCallable([&emptied](int panel) { emptied.push_back(panel); }));
    Generator().ShowOrderContent(2, {0, 1});
    Generator().SearchCutDishesIndex(0, {0, 0, 0}, 1, 5);
    // When the first flight lands at about 0.85 seconds, the second dish is still in the air but
    // no longer owed. The order therefore completes at that first landing.
    runner_.Seconds(0.5);
    Generator().SearchCutDishesIndex(1, {0, 0, 0}, 2, 5);
    runner_.Seconds(0.35);
    EXPECT_EQ(Panel(2).StateName(), "OrderStateControl.OrderHideState");
    EXPECT_THAT(emptied, ElementsAre(2));
    // Time enough for the second flight to land. It must neither count as a delivered dish nor
    // report the panel as empty again.
    runner_.Seconds(0.6);
    EXPECT_EQ(Achievement(AchievementType::GiveDishes), 1) << "the later flight reached a hidden panel";
    EXPECT_THAT(emptied, ElementsAre(2));
}

TEST_F(OrdersTest, GoodMoodHeartFollowsHalfThePatience) {
    Boot();
    EditLevelTable(LevelCell("levelOutSide", 10101, 4, 0));
    EditLevelTable(LevelCell("levelOutSide", 10101, 6, 3));
    EditLevelTable(LevelCell("levelOutSide", 10101, 8, 1));
    EnterLevel(10101, 1);
    OrderStateControl& panel = Panel(1);
    Generator().ShowOrderContent(1, {0, 1});
    const auto heart = [&panel] { return panel.goodMoodImg->Owner().ActiveSelf(); };
    EXPECT_TRUE(heart());
    // Of 50 seconds 25.1 are left, just above half; the next 0.2 bring it to 24.9, just below.
    runner_.Seconds(24.9);
    EXPECT_TRUE(heart());
    runner_.Seconds(0.2);
    EXPECT_FALSE(heart()) << "at half of 50";
    panel.patienceValue = 24;
    // A delivered dish gives back 5 seconds, so 24 becomes 29, which is above 25 and brings the
    // heart back at the next frame.
    panel.HideCutFinishedDish(0);
    EXPECT_FLOAT_EQ(panel.patienceValue, 29);
    runner_.Frames(1);
    EXPECT_TRUE(heart());
}

TEST_F(OrdersTest, RunningOutOfPatienceUnderThePatienceSideGoal) {
    Boot();
    EditLevelTable(LevelCell("levelOutSide", 10101, 3, 1));
    EditLevelTable(LevelCell("levelOutSide", 10101, 8, 1));
    // The first lap marks the lesson as seen in the save data, and the second relies on that mark,
    // so the laps can't be swapped.
    for (bool taught : {false, true}) {
        EnterLevel(10101, 1);
        Generator().ShowOrderContent(1, {0});
        // Just past the full patience of 50 seconds, so the customer has left.
        runner_.Seconds(50.1);
        EXPECT_EQ(Panel(1).StateName(), "OrderStateControl.OrderHideState");
        runner_.Frames(2);
        if (!taught) {
            EXPECT_THAT(Manager().Tutorial_->Calls(), testing::Contains("StartSpecificGuidanceSec 3"));
            EndLesson();
            EXPECT_EQ(Dialogs().back(), (ShownDialogs::Shown{"LevelFailDialog", "false"}));
            EXPECT_TRUE(GlobalData::Ins()->saveData->Guidance_SideGoal_Patience());
            // The fail dialog holds time at 0; the second lap needs it running for the patience to
            // drain.
            engine::Time::SetTimeScale(1);
        } else {
            EXPECT_THAT(Manager().Tutorial_->Calls(), IsEmpty());
            // The extra chance is recorded with the number of its side goal, 1 for patience.
            EXPECT_EQ(Dialogs().back(), (ShownDialogs::Shown{"ExtraChoiceDialog", "1"}));
        }
    }
}

TEST_F(OrdersTest, ABatchEndsWhenEveryOrderWasShownAndNoPanelShows) {
    EnterLevel(10101, 1);
    OrdersGenerator& generator = Generator();
    for (int seat = 1; seat <= 3; ++seat) generator.ShowOrderContent(seat, *generator.GetOrderList());
    for (int seat = 1; seat <= 3; ++seat)
        Panel(seat).FireEvent(OrderStateControl::FsmEventID::HideOneDishInOrderShowState, 99);
    ASSERT_EQ(generator.cutShowedOrderCount, 3);
    generator.ShowOrderContent(4, *generator.GetOrderList());
    // Emptying the owed map stands in for serving each dish; the call after it then finds nothing
    // left and completes the order.
    Panel(1).CutOrderFoodIndexDict.clear();
    Panel(1).HideCutFinishedDish(0);
    EXPECT_EQ(generator.cutShowedOrderCount, 4) << "three panels still show";
    for (int seat = 2; seat <= 3; ++seat) {
        Panel(seat).CutOrderFoodIndexDict.clear();
        Panel(seat).HideCutFinishedDish(0);
    }
    // All four orders have been shown, but panel 4 is still open, so the batch may not end yet.
    EXPECT_EQ(generator.cutShowedOrderCount, 4);
    Panel(4).CutOrderFoodIndexDict.clear();
    Panel(4).HideCutFinishedDish(0);
    EXPECT_EQ(generator.cutShowedOrderCount, 0) << "the next batch counts from 0";
    // Covers the two seconds before the level's end is decided. No coins were earned, so it is
    // decided as a customer shortage.
    runner_.Seconds(2.1);
    EXPECT_EQ(Dialogs().back().dialog, "CustomerLackDialog");
}

TEST_F(OrdersTest, ALevelServedThroughWinsWithItsPrices) {
    EnterLevel(10101, 1);  // 25 coins
    OrdersGenerator& generator = Generator();
    int seat = 0;
    // Ends when the generator has no order left and returns nothing. The four orders go to panels
    // 1 to 4, one each.
    while (std::optional<Order> order = generator.GetOrderList()) {
        generator.ShowOrderContent(++seat, *order);
        for (int dish : *order) generator.SearchCutDishesIndex(dish, {0, 0, 0}, 1, 7);
    }
    runner_.Seconds(1);
    // The dishes bring 35 and the combo 25, so 60 coins in all, well over the 25 the level asks
    // for.
    EXPECT_EQ(Bar().GameoverCoinNum(), 5 * 7 + 5 + 8 + 12) << "five dishes of 7 coins, one combo of five";
    runner_.Seconds(2.1);
    EXPECT_EQ(Dialogs().back().dialog, "LevelSucceedDialog");
}

}  // namespace
