/*
 * Checks the pace at which customers enter a level and what makes that pace stop or resume. A loop
 * tries to send someone at 1, 7, 13 and 19 seconds, and an attempt needs an order still to hand
 * out, a free seat and an idle character. The tests move the clock past those moments, or take
 * orders and seats away, and then count characters, seats and order panels.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Animator.h"

namespace {

// Level 10101: four orders, four seats, 4-s walks.
class CustomersTest : public kitchen_test::KitchenFixture {
protected:
    static RoleGenerator& Customers() { return *Manager().RoleGenerator_; }
    static OrdersGenerator& Orders() { return *Manager().OrdersGenerator_; }
    // There are six characters in total, and RolesList holds the idle ones.
    static int Out() { return static_cast<int>(6 - Customers().RolesList.size()); }
    // Customers enter this dictionary when they are sent, so those still walking in count too.
    static int Seated() { return static_cast<int>(Customers().CutRolesDict.size()); }
    static int Showing() {
        return static_cast<int>(std::count_if(
            Orders()._orderStateControls.begin(), Orders()._orderStateControls.end(),
            [](const auto& panel) { return panel->IsRunningPatience || !panel->CutOrderFoodIndexDict.empty(); }));
    }
    // Serves every dish the panel owes and lets the flights land, so its customer walks out.
    void FinishOrderOf(int fsmId) {
        // Panel ids start at 1, the list at 0.
        OrderStateControl& panel = *Orders()._orderStateControls.at(fsmId - 1);
        // The loop walks a copy, so serving can change the panel's own map meanwhile.
        const std::map<int, int> owed = panel.CutOrderFoodIndexDict;
        for (const auto& [slot, dish] : owed) Orders().SearchCutDishesIndex(dish, {0, 0, 0}, 1, 1);
        // A served dish takes 0.8 s to finish its flight.
        runner_.Seconds(0.9);
    }
};

TEST_F(CustomersTest, AttemptsComeAtOneSevenAndThirteenSecondsAndTheCountDropsOnSittingDown) {
    EnterLevel(10101, 1);
    TopBar& bar = *Manager().OrderCanvas_->TopBar_;
    runner_.Seconds(0.9);
    EXPECT_EQ(Out(), 0);
    runner_.Seconds(0.2);
    ASSERT_EQ(Out(), 1);
    EXPECT_EQ(bar.cutPersonNum, 4) << "not yet seated";
    const engine::SceneObject& first = *Customers().CutRolesDict.begin()->second;
    EXPECT_TRUE(first.GetComponent<engine::gui::Animator>()->IsInState("Walk"));
    // Sent at 1 s, seated at 5 s; the clock now stands at 5.2 s.
    runner_.Seconds(4.1);
    EXPECT_EQ(bar.cutPersonNum, 3);
    EXPECT_TRUE(first.GetComponent<engine::gui::Animator>()->IsInState("Idle"));
    EXPECT_EQ(Showing(), 1) << "the order went to the seat's panel";
    runner_.Seconds(1.7);  // 6.9 s
    EXPECT_EQ(Out(), 1);
    runner_.Seconds(0.2);
    EXPECT_EQ(Out(), 2);
    runner_.Seconds(6);  // 13.1 s
    EXPECT_EQ(Out(), 3);
}

TEST_F(CustomersTest, WithThreeSeatsTheLoopStopsAndLeaversCallTheNext) {
    EnterLevel(10101, 1);
    std::vector<int>& free = Customers().DynRolesPosDictKeyList;
    // Takes seat 3 before anyone can claim it, leaving three seats for four orders.
    free.erase(std::find(free.begin(), free.end(), 3));
    // The attempts at 1, 7 and 13 s fill the seats; the one at 19 s fails and ends the loop.
    runner_.Seconds(19.5);
    EXPECT_EQ(Seated(), 3);
    EXPECT_FALSE(Customers().IsGenerating()) << "the fourth attempt found no seat";

    const int seat = Customers().CutRolesDict.begin()->first;
    // The dictionary's seats count from 0, the panels from 1.
    FinishOrderOf(seat + 1);
    EXPECT_EQ(Customers().Leaving(), 1);
    EXPECT_EQ(Seated(), 2);
    runner_.Seconds(4.1);
    EXPECT_EQ(Customers().Leaving(), 0);
    EXPECT_EQ(Seated(), 3) << "the leaver called the next customer at once";
    EXPECT_FALSE(Orders().HasOrder());
}

TEST_F(CustomersTest, FourOutAndTwoIdleSendsNobody) {
    EnterLevel(10101, 1);
    runner_.Seconds(19.5);
    ASSERT_EQ(Out(), 4);
    // With a seat and an order on offer, the only thing left to hold the next customer back is
    // that four are out already.
    Customers().UpdateDynRolesPosDictKeyList(1);
    Orders().orderArrList.push_back({0});
    Customers().GenerateOneRole();
    EXPECT_EQ(Out(), 4);
}

TEST_F(CustomersTest, TheFirstRunSendsOneCustomerAtATimeAndStartsTheHallGuidance) {
    GlobalData::IsRunningGuidance = true;
    EnterLevel(10101, 1);
    // Without the guidance, three customers would be out by now.
    runner_.Seconds(13.5);
    EXPECT_EQ(Out(), 1);
    EXPECT_THAT(Manager().Tutorial_->Calls(), testing::Contains("StartGuidanceInHall"));
}

TEST_F(CustomersTest, OnceEveryOrderIsHandedOutNoCharacterMoves) {
    EnterLevel(10101, 1);
    // Emptied before the first attempt at 1 s, which then finds nothing to hand out and stops the
    // loop.
    Orders().orderArrList.clear();
    runner_.Seconds(1.5);
    EXPECT_EQ(Out(), 0);
    EXPECT_FALSE(Customers().IsGenerating());
}

TEST_F(CustomersTest, OneExtraCustomerWithNobodyLeavingRestartsTheLoop) {
    EnterLevel(10101, 1);
    Orders().orderArrList.clear();
    runner_.Seconds(1.5);
    ASSERT_FALSE(Customers().IsGenerating());
    Orders().AddExtraCustomer(1);
    EXPECT_TRUE(Customers().IsGenerating());
    // A restarted loop waits its first second again.
    runner_.Seconds(1.1);
    EXPECT_EQ(Out(), 1);
}

}  // namespace
