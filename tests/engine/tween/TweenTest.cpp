/*
 * Checks single tweens: what they animate, how easing, loops and time scale shape their values,
 * when callbacks run, and which settings are refused. Tweens advance once per frame, after the
 * components' update and after-update calls, and write through a setter or straight to a
 * transform. Start values are read when the tween starts, unless From gives one. With frames of a
 * quarter second most expected values are exact binary fractions, which is why many comparisons
 * use plain equality.
 */
#include <limits>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/LayoutRect.h"
#include "support/LogCapture.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::SceneObject;
using engine::Tween;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::FloatEq;
using tween_test::TweenTest;

TEST_F(TweenTest, MoveFollowsTheDefaultEaseAndEndsExactlyOnItsEnd) {
    object_->GetTransform().SetLocalPosition({0.1f, 0, 0});
    Tweens::MoveLocal(*object_, {0.3f, 0, 0}, 1);
    const std::vector<float> xs = XOverFrames(4);
    // Out-quad: 0.4375, 0.75 and 0.9375 of the way after a quarter, a half and three quarters.
    EXPECT_THAT(xs, ElementsAre(FloatEq(0.1f + 0.2f * 0.4375f), FloatEq(0.1f + 0.2f * 0.75f),
                                FloatEq(0.1f + 0.2f * 0.9375f), 0.3f));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAnOffsetParent) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject* world = SceneObject::Create("world", parent);
    SceneObject* local = SceneObject::Create("local", parent);
    // With the parent at 10, a world target of 20 means a local position of 10, and a local target
    // of 5 means a world position of 15.
    Tweens::Move(*world, {20, 0, 0}, 0.5f);
    Tweens::MoveLocal(*local, {5, 0, 0}, 0.5f);
    frames_.Frames(2);
    EXPECT_EQ(world->GetTransform().LocalPosition(), (Vec3{10, 0, 0}));
    EXPECT_EQ(local->GetTransform().Position(), (Vec3{15, 0, 0}));
}

TEST_F(TweenTest, RelativeMoveEndsAtItsOffsetFromWhereItStarted) {
    object_->GetTransform().SetLocalPosition({1, 2, 0});
    // The end is the start plus the offset: 2 - 3 = -1 for y. In-back first overshoots the other
    // way, so y rises above 2 before it falls.
    Tweens::MoveLocal(*object_, {0, -3, 0}, 0.5f).SetRelative().SetEase(Ease::InBack);
    frames_.Frames(1);
    EXPECT_GT(object_->GetTransform().LocalPosition().y, 2);  // in-back first backs away
    frames_.Frames(1);
    EXPECT_EQ(object_->GetTransform().LocalPosition(), (Vec3{1, -1, 0}));
}

TEST_F(TweenTest, FromTweenShowsItsStartAtOnceAndPlaysToItsEnd) {
    object_->GetTransform().SetLocalPosition({0, 10, 0});
    Tweens::MoveLocal(*object_, {0, 10, 0}, 0.5f).From(Vec3{0, 1500, 0}).SetEase(Ease::Linear);
    // No frame has run yet; From writes its value immediately, so the object does not show its old
    // place for a frame.
    EXPECT_EQ(object_->GetTransform().LocalPosition().y, 1500);
    frames_.Frames(1);
    // Halfway between 1500 and 10.
    EXPECT_EQ(object_->GetTransform().LocalPosition().y, 755);
    frames_.Frames(1);
    EXPECT_EQ(object_->GetTransform().LocalPosition().y, 10);
}

TEST_F(TweenTest, AnchoredMoveMovesTheLayoutRectangleAndDiesWithIt) {
    auto* rect = object_->AddComponent<engine::gui::LayoutRect>();
    rect->SetAnchoredPosition({10, 20});
    Tweens::MoveAnchored(*rect, {0, -40}, 0.5f).SetRelative().SetEase(Ease::Linear);
    frames_.Frames(1);
    // The offset of -40 starts from 20, so y is 0 at half time and -20 at the end.
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{10, 0}));
    frames_.Frames(1);
    EXPECT_EQ(rect->AnchoredPosition(), (Vec2{10, -20}));

    Tween orphan = Tweens::MoveAnchored(*rect, {0, 0}, 1);
    // Only the component is destroyed. Its object lives on, so the y of -20 checked below shows
    // that the orphaned tween did not pull it towards 0.
    rect->Destroy();
    frames_.Frames(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(object_->GetTransform().LocalPosition().y, -20);
}

TEST_F(TweenTest, JumpHopsAboveTheStraightPathAndLandsOnItsEnd) {
    // The arguments after the end point are a height of 10, two hops and one second. Linear easing
    // keeps the hop tops at exactly a quarter and three quarters of the time.
    Tween jump = Tweens::Jump(*object_, {4, 0, 0}, 10, 2, 1).SetEase(Ease::Linear);
    std::vector<Vec3> path;
    for (int i = 0; i < 4; ++i) {
        frames_.Frames(1);
        path.push_back(object_->GetTransform().Position());
    }
    // Two hops: tops at a quarter and three quarters of the time, touching down between them.
    EXPECT_THAT(path, ElementsAre(Vec3{1, 10, 0}, Vec3{2, 0, 0}, Vec3{3, 10, 0}, Vec3{4, 0, 0}));
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenTest, ScaleReachesItsUniformFactor) {
    Tweens::Scale(*object_, 0.5f, 0.25f);
    frames_.Frames(1);
    EXPECT_EQ(object_->GetTransform().LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, FadeKeepsTheAlphaWithinZeroAndOne) {
    float alpha = 0;
    std::vector<float> written;
    Tweens::Fade(*object_, [&] { return alpha; }, [&](float a) { written.push_back(alpha = a); }, 1, 1)
        .SetEase(Ease::InBack);
    // Eased progress is about -0.064 after one frame and -0.088 after two, both written as 0.
    // After three it is about 0.18, and the last write is exactly 1.
    frames_.Frames(4);
    EXPECT_THAT(written, ElementsAre(0, 0, testing::Gt(0), 1));  // in-back dips below 0 early on
}

TEST_F(TweenTest, FloatAndVectorTweensGoThroughGetterAndSetter) {
    float fill = 0.5f;
    Vec2 anchored{0, 0};
    Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1.5f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{4, -8}, 0.5f).SetEase(Ease::Linear);
    // Halfway from 0.5 to 1.5 is 1, and halfway from (0, 0) to (4, -8) is (2, -4).
    frames_.Frames(1);
    EXPECT_EQ(fill, 1);
    EXPECT_EQ(anchored, (Vec2{2, -4}));
    frames_.Frames(1);
    EXPECT_EQ(fill, 1.5f);  // a fill may pass 1
    EXPECT_EQ(anchored, (Vec2{4, -8}));
}

TEST_F(TweenTest, ZeroLengthTweenCompletesAtTheNextUpdateEvenWithTimeStopped) {
    engine::Time::SetTimeScale(0);
    float fill = 0;
    Tweens::To([&] { return fill; }, [&](float v) { fill = v; }, 1, 0).OnComplete(Record("done"));
    // Even a tween without length waits for the next update. Creating it does not call the setter.
    EXPECT_EQ(fill, 0);
    frames_.Frames(1);
    EXPECT_EQ(fill, 1);
    EXPECT_THAT(log_, ElementsAre("done"));
}

TEST_F(TweenTest, TweenMadeDuringUpdateRunsInTheSameFrameOneMadeInACallbackInTheNext) {
    float value = 0;
    const auto set = [&](float v) { value = v; };
    const auto get = [&] { return value; };
    struct Starter : engine::Behaviour {
        std::function<void()> once;
        void OnUpdate() override {
            // The function is taken out before it is called, so it runs in one frame only and the
            // frames after that make no further tweens.
            if (once) std::exchange(once, nullptr)();
        }
    };
    Starter* starter = object_->AddComponent<Starter>();
    starter->once = [&] {
        // Made during the component update, this tween still meets the tween step of the same
        // frame. The one made in its completion callback is created inside that step and has to
        // wait for the next.
        Tweens::To(get, set, 1, 0).OnComplete([&] {
            log_.push_back("first done");
            Tweens::To(get, set, 2, 0).OnComplete(Record("second done"));
        });
    };
    frames_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("first done"));
    frames_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("first done", "second done"));
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, TweensAdvanceAfterEveryAfterUpdate) {
    struct Watcher : engine::Behaviour {
        std::vector<float> seen;
        void OnAfterUpdate() override { seen.push_back(Owner().GetTransform().LocalPosition().x); }
    };
    Watcher* watcher = object_->AddComponent<Watcher>();
    MoveX(1, 1);
    frames_.Frames(2);
    // The watcher runs before the tweens do, so each frame it sees the position of the frame
    // before: 0.25 in the second, while x is already 0.5 afterwards.
    EXPECT_THAT(watcher->seen, ElementsAre(0, 0.25f));
    EXPECT_EQ(X(), 0.5f);
}

TEST_F(TweenTest, StartAndCompleteCallbacksRunOnceAcrossLoops) {
    MoveX(1, 0.25f).SetLoops(3).OnStart(Record("start")).OnComplete(Record("complete"));
    // The three cycles are over after three frames; the two extra frames would reveal a callback
    // that runs again.
    frames_.Frames(5);
    EXPECT_THAT(log_, ElementsAre("start", "complete"));
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachCycle) {
    MoveX(1, 0.5f).SetLoops(2, LoopMode::Restart);
    // At the boundary after the second frame the new cycle already shows its start, 0, instead of
    // the old end, 1. Only the last cycle stops on 1.
    EXPECT_THAT(XOverFrames(4), ElementsAre(0.5f, 0, 0.5f, 1));
}

TEST_F(TweenTest, PingPongRetracesTheEasedPathInReverse) {
    Tween swing = Tweens::MoveLocal(*object_, {1, 0, 0}, 1).SetLoops(2, LoopMode::PingPong);
    const std::vector<float> xs = XOverFrames(8);
    // Forward along out-quad, then the same values backwards in time, ending on the start.
    EXPECT_THAT(xs, ElementsAre(0.4375f, 0.75f, 0.9375f, 1, 0.9375f, 0.75f, 0.4375f, 0));
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(TweenTest, EndlessPingPongNeverCompletes) {
    Tween bob = MoveX(1, 0.5f).SetLoops(engine::kEndlessLoops, LoopMode::PingPong).OnComplete(Record("complete"));
    EXPECT_THAT(XOverFrames(6), ElementsAre(0.5f, 1, 0.5f, 0, 0.5f, 1));
    // These 400 frames are 100 seconds, or 200 more cycles.
    frames_.Frames(400);
    EXPECT_TRUE(bob.IsActive());
    EXPECT_TRUE(log_.empty());
}

TEST_F(TweenTest, LeftoverTimeRunsOnIntoTheNextCycle) {
    // A second runner steps the same engine in larger frames, so one frame crosses a cycle
    // boundary: 0.75 seconds are one full cycle of 0.5 and 0.25 of the next.
    engine::HeadlessRunner coarse(engine_, 0.75f);
    MoveX(1, 0.5f).SetLoops(3, LoopMode::PingPong);
    coarse.Frames(1);
    EXPECT_EQ(X(), 0.5f);  // a quarter second into the backward cycle
    // Two coarse frames make 1.5 seconds, the length of three cycles. The third runs forward, so
    // the tween ends on 1.
    coarse.Frames(1);
    EXPECT_EQ(X(), 1);  // past the end of the third cycle: completed on its end
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    float scaled = 0;
    float unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    frames_.Frames(1);
    engine::Time::SetTimeScale(0);
    frames_.Frames(2);
    EXPECT_EQ(scaled, 0.25f);
    EXPECT_EQ(unscaled, 0.75f);
    engine::Time::SetTimeScale(0.5f);
    // Half speed gives the scaled tween 0.125 seconds per frame, so it goes from 0.25 to 0.5. The
    // unscaled one gets its last quarter in the first of these frames and stays at 1.
    frames_.Frames(2);
    EXPECT_EQ(scaled, 0.5f);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, BadSettingsAreRefused) {
    float v = 0;
    const auto get = [&] { return v; };
    const auto set = [&](float x) { v = x; };
    // Bad values are refused in the call that passes them, not later during a frame.
    EXPECT_THROW(Tweens::To(get, set, 1, -1), std::invalid_argument);
    EXPECT_THROW(Tweens::To(get, set, 1, std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(Tweens::To(get, nullptr, 1, 1), std::invalid_argument);
    EXPECT_THROW(Tweens::Jump(*object_, {}, 1, 0, 1), std::invalid_argument);
    Tween tween = Tweens::To(get, set, 1, 1);
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    // The tween animates a float, so a vector as its start value does not fit.
    EXPECT_THROW(tween.From(Vec3{}), std::invalid_argument);
    // One frame starts the tween. After that its start and end are settled, so changing them is a
    // logic error, not a bad argument.
    frames_.Frames(1);
    EXPECT_THROW(tween.SetRelative(), std::logic_error);
    EXPECT_THROW(tween.From(0.0f), std::logic_error);
}

TEST_F(TweenTest, SetterThatThrowsEndsOnlyItsOwnTween) {
    testing_support::LogCapture capture;
    float v = 0;
    // Made before the healthy tween, so the throw comes while that one still has its step to take.
    // It must reach 1 in the same frame.
    Tween faulty = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); }, 1, 1);
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.25f);
    frames_.Frames(1);
    EXPECT_EQ(capture.Count("Error in a tween: broken"), 1);
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, CallbackThatThrowsIsLoggedAndTheTweenCompletes) {
    testing_support::LogCapture capture;
    // A callback that throws is treated more mildly than a setter that throws: the error is
    // logged, but the tween keeps running and completes.
    MoveX(1, 0.25f).OnStart([] { throw std::runtime_error("oops"); }).OnComplete(Record("complete"));
    frames_.Frames(1);
    EXPECT_EQ(capture.Count("Error in a tween callback: oops"), 1);
    EXPECT_THAT(log_, ElementsAre("complete"));
    EXPECT_EQ(X(), 1);
}

TEST(TweenEngines, EachEngineStartsWithoutTweensAndOldHandlesStayInactive) {
    // The handle outlives the engine its tween belonged to. It has to stay inactive even once a
    // new engine has a tween of its own, and that new tween must run normally.
    Tween old;
    {
        engine::Engine first{testing_support::FakeClockOptions()};
        old = Tweens::MoveLocal(*SceneObject::Create("a"), {1, 0, 0}, 1);
    }
    engine::Engine second{testing_support::FakeClockOptions()};
    SceneObject* b = SceneObject::Create("b");
    Tweens::MoveLocal(*b, {1, 0, 0}, 0.25f);
    EXPECT_FALSE(old.IsActive());
    engine::HeadlessRunner(second, 0.25f).Frames(1);
    EXPECT_EQ(b->GetTransform().LocalPosition().x, 1);
}

}  // namespace
