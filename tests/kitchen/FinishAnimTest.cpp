/*
 * Follows the icons that fly across the kitchen: served dishes, food thrown in the bin, candy,
 * desserts and goal rewards. Flights take icons from a pool under the controller's own object,
 * move them over game time, run a callback and put them back as inactive children. The tests step
 * the clock to either side of a flight's expected moments and look at position, scale, callbacks
 * and the number of active icons. Copies made for the bin are the exception, being destroyed
 * instead of pooled.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/ClipAnimation.h"

namespace {

// Apart in both directions, 400 across and 600 up, so a flight along one axis alone would be
// noticed.
constexpr engine::Vec3 kStart{100, 300, 0};
constexpr engine::Vec3 kEnd{500, 900, 0};

class FinishAnimTest : public kitchen_test::KitchenFixture {
protected:
    FinishAnimTest() { EnterLevel(10101, 1); }

    static FinishAnimCtrl& Flights() { return *Manager().finishAnimCtrl; }
    // The icons flying now: the pool's active children.
    static std::vector<engine::SceneObject*> Flying() {
        // Finished icons stay in the pool as inactive children, so counting children alone would
        // count them too.
        std::vector<engine::SceneObject*> active;
        for (engine::SceneObject* child : Flights().Owner().Children())
            if (child->ActiveSelf()) active.push_back(child);
        return active;
    }
    // Halls are numbered from 1.
    static engine::Vec3 Bin(int hall) { return Flights().RubbishPos.at(hall - 1)->GetTransform().Position(); }
    // Compares x and y only.
    static void ExpectAt(const engine::SceneObject& object, engine::Vec3 at) {
        const engine::Vec3 p = object.GetTransform().Position();
        EXPECT_NEAR(p.x, at.x, 0.01f);
        EXPECT_NEAR(p.y, at.y, 0.01f);
    }
};

TEST_F(FinishAnimTest, ServedDishFliesPlaysItsCorrectClipAndFinishesAfterPointEightSeconds) {
    int finished = 0;
    Flights().DoFinishAnim(2, kStart, kEnd, [&finished] { ++finished; });
    ASSERT_EQ(Flying().size(), 1u);
    engine::SceneObject& icon = *Flying().front();
    EXPECT_EQ(icon.Name(), "Mayonnaise") << "restaurant 1's dish 2";

    // The icon has arrived and shrunk to half size, but the flight is not over: the clip plays on
    // and the callback waits until 0.8 s, between the checks at 0.75 and 0.85 s.
    runner_.Seconds(0.35);
    ExpectAt(icon, kEnd);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0.5f);
    EXPECT_TRUE(icon.Find("CorrectImg")->GetComponent<engine::gui::ClipAnimation>()->IsPlaying("CorrectImg"));
    runner_.Seconds(0.4);
    EXPECT_EQ(finished, 0);
    runner_.Seconds(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(icon.ActiveSelf()) << "back in the pool";

    // A flight without a callback is allowed. The reused icon was left at half size by the last
    // one, so its scale has to be set back at the start.
    Flights().DoFinishAnim(2, kStart, kEnd, nullptr);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying().front(), &icon) << "the pooled icon is reused";
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1) << "at full size again";
}

TEST_F(FinishAnimTest, BinCopyCandyAndDessertFlights) {
    // One log serves all the flights below, so the later checks look at its last entry and rely on
    // earlier flights having reported already.
    std::vector<std::string> events;
    Flights().DoFinishAnim(
        0, kStart, 1, [&events] { events.push_back("bin play"); }, [&events] { events.push_back("bin"); });
    EXPECT_THAT(events, testing::IsEmpty());
    runner_.Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("bin play")) << "when the move starts";
    runner_.Seconds(0.3);
    EXPECT_THAT(events, testing::ElementsAre("bin play", "bin"));

    engine::SceneObject& burnt = *engine::SceneObject::Create("Burnt");
    burnt.GetTransform().SetPosition(kStart);
    Flights().DoCopyAnim(burnt, 1, [&events] { events.push_back("copy"); });
    // The copy is the newest child, so it must be picked up before another flight adds one. The
    // handle turns null once the object is gone, where a plain pointer would dangle.
    const engine::Handle<engine::SceneObject> copy(Flights().Owner().Children().back());
    // The copy lands between 0.2 and 0.3 s.
    runner_.Seconds(0.2);
    EXPECT_EQ(events.size(), 2u);
    runner_.Seconds(0.1);
    EXPECT_EQ(events.back(), "copy");
    runner_.Frames(1);
    EXPECT_FALSE(copy.Get()) << "the copy is destroyed";

    Flights().DoPropsAnim(0, kStart, kEnd, [&events] { events.push_back("candy"); });
    // Earlier icons are back in the pool and the copy is destroyed, so the only active child is
    // the candy.
    engine::SceneObject& candy = *Flying().front();
    runner_.Seconds(0.25);
    // The share of the 600 units upwards covered so far. The flight lasts about a second, so at
    // even speed it would be near a quarter after 0.25 s.
    const float covered = (candy.GetTransform().Position().y - kStart.y) / (kEnd.y - kStart.y);
    EXPECT_GT(covered, 0.5f) << "the flash ease darts off";
    runner_.Seconds(0.7);
    EXPECT_EQ(events.back(), "copy");
    runner_.Seconds(0.1);
    EXPECT_EQ(events.back(), "candy");

    // A dessert's callback does not wait for its icons: it has run when the call returns, with
    // three of them still in the air. A count of zero sends no icon but still runs the callback.
    Flights().DoDessertAnim(1, 3, kStart, {kEnd, kStart, Bin(1)}, [&events] { events.push_back("dessert 3"); });
    EXPECT_EQ(events.back(), "dessert 3") << "at once";
    EXPECT_EQ(Flying().size(), 3u);
    Flights().DoDessertAnim(1, 0, kStart, {}, [&events] { events.push_back("dessert 0"); });
    EXPECT_EQ(events.back(), "dessert 0");
    runner_.Seconds(0.8);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(FinishAnimTest, RestaurantThreeFliesItsOwnDishes) {
    // Replaces the level entered by the constructor; Flights() looks the controller up at each
    // call, so it finds the new one.
    EnterLevel(30101, 3);
    Flights().DoFinishAnim(1, kStart, kEnd, nullptr);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying().front()->Name(), "FishWithLettuce");
}

TEST_F(FinishAnimTest, GoalIconHopsThenFliesToTheCounter) {
    Flights().DoMainGoalAnim(MainGoalType::GoodMood, kStart, kEnd, false);
    EXPECT_TRUE(Flying().empty()) << "a heart only flies when the customer leaves";

    Flights().DoMainGoalAnim(MainGoalType::CoinNum, kStart, kEnd, false);
    ASSERT_EQ(Flying().size(), 1u);
    engine::SceneObject& coin = *Flying().front();
    EXPECT_EQ(coin.Name(), "CoinImg");
    runner_.Seconds(0.2);
    EXPECT_GT(coin.GetTransform().Position().y, kStart.y + 5) << "it hops first";
    // Hop and flight together take less than 0.85 s.
    runner_.Seconds(0.65);
    ExpectAt(coin, kEnd);
    EXPECT_FALSE(coin.ActiveSelf());

    // A value outside the known goals is refused with an exception.
    EXPECT_THROW(Flights().DoMainGoalAnim(static_cast<MainGoalType>(3), kStart, kEnd, true), std::invalid_argument);
}

TEST_F(FinishAnimTest, HopOffsetsCoverTheirWholeRange) {
    std::set<int> rights, ups;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        // Fixed seeds make the result the same on each run, and a thousand of them are plenty to
        // hit all 5 values to the right and all 25 upwards.
        engine::Random::Shared().Seed(seed);
        const engine::Vec3 to = FinishAnimCtrl::JumpTarget({10, 20, 7});
        const int right = static_cast<int>(std::lround(to.x - 10));
        const int up = static_cast<int>(std::lround(to.y - 20));
        ASSERT_TRUE(right >= 15 && right <= 19) << right;
        ASSERT_TRUE(up >= -5 && up <= 19) << up;
        // The start's depth of 7 is dropped.
        ASSERT_EQ(to.z, 0);
        rights.insert(right);
        ups.insert(up);
    }
    EXPECT_EQ(rights.size(), 5u);
    EXPECT_EQ(ups.size(), 25u);
}

TEST_F(FinishAnimTest, FlightsStandStillWhileTimeStands) {
    int finished = 0;
    Flights().DoFinishAnim(0, kStart, kEnd, [&finished] { ++finished; });
    Flights().DoMainGoalAnim(MainGoalType::DishNum, kStart, kEnd, false);
    // Stopped before a single frame has passed, so the icons must still be exactly at the start
    // after five seconds.
    engine::Time::SetTimeScale(0);
    runner_.Seconds(5);
    EXPECT_EQ(finished, 0);
    for (const engine::SceneObject* icon : Flying()) ExpectAt(*icon, kStart);
    engine::Time::SetTimeScale(1);
    runner_.Seconds(1.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
