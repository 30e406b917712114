/*
 * Spawns instances of one template through the stack, gives them back, and checks when the pool
 * reuses, forgets or replaces them. A given-back instance is deactivated and waits in a queue,
 * while one given back for destruction never enters it. Heard collects the hook messages in order,
 * which shows who was notified and how often. Destroy needs a frame to take effect, so tests that
 * destroy run one before they spawn again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using ui_test::Heard;

class UIPoolTest : public ui_test::ScreenTest {
protected:
    VUI::PrefabPtr coin_ = MakeTemplate("Coin", "Shine");
};

TEST_F(UIPoolTest, ReusesGivenBackInstancesFirstInFirstOut) {
    engine::SceneObject* a = stack_->Spawn(coin_);
    engine::SceneObject* b = stack_->Spawn(coin_);
    EXPECT_NE(a, b);
    // Given back as b, then a, and spawned again in that same order; a last-in-first-out pool
    // would return a first.
    stack_->Despawn(b, false);
    stack_->Despawn(a, false);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(stack_->Spawn(coin_), b);
    EXPECT_EQ(stack_->Spawn(coin_), a);
    EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(UIPoolTest, NotifiesOnlyTheRootAndIgnoresASecondGiveBack) {
    engine::SceneObject* a = stack_->Spawn(coin_);
    stack_->Despawn(a, false);
    stack_->Despawn(a, false);
    // One message for each hook: the child Shine adds none, and neither does the second Despawn.
    EXPECT_THAT(Heard(), ElementsAre("Coin Spawned", "Coin Despawn"));
    // Had a been queued twice, the next two spawns would hand the same object to two owners.
    EXPECT_EQ(stack_->Spawn(coin_), a);
    EXPECT_NE(stack_->Spawn(coin_), a);  // a was listed once
}

TEST_F(UIPoolTest, GivingBackDestroyedNeverReuses) {
    engine::SceneObject* a = stack_->Spawn(coin_);
    stack_->Despawn(a, true);
    runner_.Frames(1);
    EXPECT_NE(stack_->Spawn(coin_), nullptr);
    EXPECT_THAT(Heard(), ElementsAre("Coin Spawned", "Coin Despawn", "Coin Spawned"));
}

TEST_F(UIPoolTest, LogsEachWaitingInstanceDestroyedFromOutside) {
    testing_support::LogCapture log;
    engine::SceneObject* a = stack_->Spawn(coin_);
    engine::SceneObject* b = stack_->Spawn(coin_);
    stack_->Despawn(a, false);
    stack_->Despawn(b, false);
    a->Destroy();
    b->Destroy();
    runner_.Frames(1);
    // A single Spawn drops both dead entries from the queue, logs each one, and then makes a new
    // instance.
    engine::SceneObject* fresh = stack_->Spawn(coin_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_EQ(log.Count("生成物体:Coin时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"), 2);
}

TEST_F(UIPoolTest, InstanceDestroyedWhileHandedOutLeavesNoUsableKey) {
    engine::SceneObject* a = stack_->Spawn(coin_);
    // Destroyed while in use, a was never in the queue. The pool must still take back and reuse b,
    // made after it.
    a->Destroy();
    runner_.Frames(1);
    engine::SceneObject* b = stack_->Spawn(coin_);
    stack_->Despawn(b, false);
    EXPECT_EQ(stack_->Spawn(coin_), b);
}

TEST_F(UIPoolTest, CleanWithoutDestroyForgetsButLeavesInstancesActive) {
    engine::SceneObject* a = stack_->Spawn(coin_);
    stack_->Clean(false);
    // After Clean(false) the pool no longer knows a, so this call neither deactivates it nor sends
    // Despawn.
    stack_->Despawn(a, false);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_THAT(Heard(), ElementsAre("Coin Spawned"));
}

TEST_F(UIPoolTest, MissingTemplateFails) {
    EXPECT_THROW(stack_->Spawn(nullptr), std::invalid_argument);
}

}  // namespace
