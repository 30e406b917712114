/*
 * Checks the ways a tween can end early: through its handle, through its target, all at once, or
 * because its target is destroyed. A plain kill leaves values where they are and skips the
 * completion callback; a kill with completion jumps to the end and runs the callbacks still due. A
 * sequence is killed as one unit and depends on the targets of its members. Frames last a quarter
 * second, so one frame of a one-second linear move covers 0.25.
 */
#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace {

using engine::SceneObject;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;
using testing::ElementsAre;
using tween_test::TweenTest;

TEST_F(TweenTest, KillThroughHandleStopsWhereItIsWithoutCompletion) {
    Tween move = MoveX(1, 1).OnComplete(Record("complete"));
    frames_.Frames(1);
    move.Kill();
    frames_.Frames(4);
    EXPECT_EQ(X(), 0.25f);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(move.IsActive());
    move.Kill(true);  // a killed tween stays killed
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsWhatWasLeft) {
    Tween waiting = MoveX(1, 1).OnStart(Record("start")).OnComplete(Record("complete"));
    // No frame has run yet, so the start callback is still due and comes before the completion.
    waiting.Kill(true);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(log_, ElementsAre("start", "complete"));

    log_.clear();
    // The move starts from 1, where the previous kill left the object, so two ping-pong cycles
    // return it to 1 and not to 3.
    Tween swing = MoveX(3, 1).SetLoops(2, engine::LoopMode::PingPong).OnComplete(Record("swung"));
    frames_.Frames(1);
    swing.Kill(true);
    EXPECT_EQ(X(), 1);  // two ping-pong cycles end back on the start
    EXPECT_THAT(log_, ElementsAre("swung"));
}

TEST_F(TweenTest, KillWithCompleteFinishesTheRestOfASequence) {
    Tweens::NewSequence()
        .Append(MoveX(1, 1))
        .AppendCallback(Record("middle"))
        .Append(MoveX(5, 1).OnComplete(Record("second")))
        .OnComplete(Record("done"));
    frames_.Frames(1);
    // The sequence counts once, although both of its moves act on this object.
    EXPECT_EQ(Tweens::Kill(*object_, true), 1);
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(log_, ElementsAre("middle", "second", "done"));
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsRunning) {
    SceneObject* other = SceneObject::Create("other");
    MoveX(1, 1).OnComplete(Record("mine"));
    Tweens::Scale(*object_, 2, 1);
    Tween theirs = Tweens::MoveLocal(*other, {1, 0, 0}, 1);
    Tweens::NewSequence().AppendInterval(0.25f).Append(Tweens::Scale(*object_, 3, 1));
    // The three are the move, the scale and the sequence, which counts because its appended member
    // acts on this object, even though it is still in its interval.
    EXPECT_EQ(Tweens::Kill(*object_), 3);
    frames_.Frames(4);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object_->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(other->GetTransform().LocalPosition().x, 1);
    // The other tween has run its full second, so it is inactive through completion, not through
    // the kill.
    EXPECT_FALSE(theirs.IsActive());
}

TEST_F(TweenTest, KillAllWithAndWithoutComplete) {
    float fill = 0;
    Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1, 1).OnComplete(Record("fill"));
    // An endless tween has no last cycle to jump to; completing it puts the value at 1 and still
    // runs its callback.
    MoveX(1, 1).SetLoops(engine::kEndlessLoops).OnComplete(Record("move"));
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(log_, ElementsAre("fill", "move"));

    log_.clear();
    MoveX(2, 1).OnComplete(Record("again"));
    EXPECT_EQ(Tweens::KillAll(), 1);
    frames_.Frames(4);
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, CompletionCallbackCanReplaceTheTweenItBelongsTo) {
    // Declared before the assignment because the callback captures it by reference and gives it a
    // new tween.
    Tween fill;
    fill = MoveX(1, 0.25f).OnComplete([&] {
        // The finished tween is already inactive when its callback runs, so overwriting the handle
        // loses nothing. The new tween runs in the second frame and brings x back to 0.
        EXPECT_FALSE(fill.IsActive());
        fill = MoveX(0, 0.25f).OnComplete(Record("drained"));
    });
    frames_.Frames(2);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(log_, ElementsAre("drained"));
}

TEST_F(TweenTest, TweenDiesWithItsDestroyedTarget) {
    Tween move = MoveX(1, 1).OnComplete(Record("complete"));
    frames_.Frames(1);
    object_->Destroy();
    EXPECT_FALSE(move.IsActive());
    move.Kill(true);  // nothing is left to complete
    frames_.Frames(4);
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, TweenOfAComponentDiesWhenItsObjectIsDestroyedDuringTheFrame) {
    struct Gauge : engine::Behaviour {
        float fill = 0;
    };
    Gauge* gauge = object_->AddComponent<Gauge>();
    const engine::Handle<Gauge> g = gauge;
    // The last argument ties the tween to the component. Without it the tween would go on calling
    // a getter and setter whose handle has become empty.
    Tweens::To([g] { return g->fill; }, [g](float v) { g->fill = v; }, 1, 1, gauge).OnComplete(Record("complete"));
    struct Killer : engine::Behaviour {
        engine::Handle<SceneObject> victim;
        // Updates run before tweens advance, so the object is destroyed in the same frame in which
        // its tween would otherwise take its first step.
        void OnUpdate() override {
            if (victim) victim->Destroy();
        }
    };
    SceneObject::Create("killer")->AddComponent<Killer>()->victim = object_;
    frames_.Frames(3);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(g);
}

TEST_F(TweenTest, SequenceDiesWhenATargetOfItsTweensIsDestroyed) {
    SceneObject* icon = SceneObject::Create("icon");
    engine::Sequence flight = Tweens::NewSequence()
                                  .Append(Tweens::MoveLocal(*icon, {1, 0, 0}, 0.25f))
                                  .Append(MoveX(1, 0.5f))
                                  .AppendCallback(Record("landed"));
    frames_.Frames(1);
    // The icon's own move lasted 0.25 seconds and is already over, yet losing the icon still ends
    // the whole sequence: the second move never starts and x stays 0.
    icon->Destroy();
    frames_.Frames(4);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(flight.IsActive());
}

}  // namespace
