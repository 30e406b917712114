/*
 * Checks the coin effect: coins appear at a start point, hop, fly to the end point one after
 * another and are switched off for reuse. The static helpers that compute hop offsets are tested
 * directly; the effect itself is followed by stepping frames and reading the pool object's
 * children.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FrameworkTest.h"
#include "engine/core/SceneObject.h"
#include "engine/res/BuiltinResources.h"
#include "ui/KPool/UICanvasPool.h"

using engine::SceneObject;
using engine::Vec3;
using framework_test::FrameworkTest;
using Game::Scripts::JumpType;
using Game::Scripts::UICanvasPool;

namespace {

class UICanvasPoolTest : public FrameworkTest {
protected:
    UICanvasPoolTest() {
        pool_->coin_img = engine::res::BuiltinResources::Load<engine::layout::Template>("UI/AlphaBG").Shared();
    }
    // Includes inactive children, so the count covers coins that have been given back as well as
    // those in flight.
    std::vector<SceneObject*> Coins() const { return pool_->Owner().Children(); }

    UICanvasPool* pool_ = SceneObject::Create("coins")->AddComponent<UICanvasPool>();
};

}  // namespace

TEST_F(UICanvasPoolTest, JumpDirectionIsZeroForNoneAndWithin20AroundKeepingDepth) {
    EXPECT_EQ(UICanvasPool::ChooseJumpDir({5, 5, 5}, JumpType::None).x, 0);
    // The offsets vary from call to call, so many draws are checked against the limits.
    for (int i = 0; i < 100; ++i) {
        Vec3 p = UICanvasPool::ChooseJumpDir({100, 200, 7}, JumpType::Around);
        EXPECT_LE(std::abs(p.x - 100), 20);
        EXPECT_LE(std::abs(p.y - 200), 20);
        EXPECT_EQ(p.z, 7);
        EXPECT_EQ(p.x, std::floor(p.x)) << "whole offsets";
    }
    EXPECT_EQ(UICanvasPool::SetJumpDirFixed({1, 2, 3}).y, 22);
    // The flag picks the axis and 20 is added: true takes y, 2 + 20 = 22, and false takes x, 1 +
    // 20 = 21.
    EXPECT_EQ(UICanvasPool::SetMoveEndValue({1, 2, 3}, true), 22);
    EXPECT_EQ(UICanvasPool::SetMoveEndValue({1, 2, 3}, false), 21);
}

TEST_F(UICanvasPoolTest, CoinsHopThenFlyToTheEndOneAfterAnotherAndReturnToThePool) {
    const Vec3 start{0, 0, 0};
    const Vec3 end{500, 500, 0};
    pool_->ShowEatCoinEffect(3, start, end, JumpType::Around);
    ASSERT_EQ(Coins().size(), 3u);
    runner_.Frames(2);
    for (SceneObject* coin : Coins()) EXPECT_LE(std::abs(coin->GetTransform().Position().x), 20.5f) << "still hopping";

    runner_.Frames(2);  // hops over; the first coin sets off, the others follow a frame apart
    float first = Coins()[0]->GetTransform().Position().x;
    float last = Coins()[2]->GetTransform().Position().x;
    // The end lies at x = 500, so a larger x means further along the flight.
    EXPECT_GT(first, last);

    runner_.Seconds(2);
    for (SceneObject* coin : Coins()) {
        EXPECT_FALSE(coin->ActiveSelf()) << "given back";
        EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, end.x);
    }
    // Two coins are wanted and three lie idle, so no fourth child may appear.
    pool_->ShowEatCoinEffect(2, start, end, JumpType::None);
    EXPECT_EQ(Coins().size(), 3u) << "reused";
}

TEST_F(UICanvasPoolTest, NoCoinsEndsAtOnceAndNoTemplateFailsForCoinsOnly) {
    pool_->ShowEatCoinEffect(0, {}, {}, JumpType::Around);
    runner_.Frames(1);
    EXPECT_TRUE(Coins().empty());
    // An effect without coins never needs the template. The pool is still empty, so asking for one
    // coin has to build it and fails.
    pool_->coin_img = nullptr;
    EXPECT_NO_THROW(pool_->ShowEatCoinEffect(0, {}, {}, JumpType::None));
    EXPECT_THROW(pool_->ShowEatCoinEffect(1, {}, {}, JumpType::None), std::invalid_argument);
}
