/*
 * Steps tweens by fixed frames of 0.125 s and checks the factors, finish flags and callbacks that
 * come out of the shared tween base. ProbeTween records each sample, so tests can tell the value
 * handed to a concrete tween, kept within 0 to 1, from the raw tweenFactor. With a duration of 1 a
 * step adds 0.125, which floats hold exactly, so the tests can hit the ends precisely. Later tests
 * cover delays, the time scale, callbacks that change the list or start other tweens, easing, and
 * Begin, which reuses components.
 */
#include "ui/UITweener.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/core/Time.h"
#include "ui/TweenAlpha.h"
#include "ui/TweenScale.h"

using engine::SceneObject;
using engine::Time;

namespace {

// Records every sample the base hands to a concrete tween.
class ProbeTween : public UITweener {
public:
    std::vector<std::pair<float, bool>> samples;
    // With no samples it returns a factor of -1, which matches none of the expected values, so a
    // tween that never ran fails the check.
    std::pair<float, bool> Last() const { return samples.empty() ? std::pair{-1.0f, false} : samples.back(); }

protected:
    using UITweener::OnUpdate;
    // Overriding one OnUpdate hides the base's others of that name in this class; the using line
    // above keeps them visible.
    void OnUpdate(float factor, bool isFinished) override { samples.emplace_back(factor, isFinished); }
};

class UITweenerTest : public ui_test::UiTest {
protected:
    // Each probe gets its own object and starts enabled, so settings made after this call must
    // come before the first frame.
    ProbeTween& MakeProbe(float duration, UITweener::Style style = UITweener::Style::Once) {
        auto* probe = SceneObject::Create("probe")->AddComponent<ProbeTween>();
        probe->duration = duration;
        probe->style = style;
        return *probe;
    }
};

// The tween advances once before its first frame and once in it, so the first frame counts twice.
TEST_F(UITweenerTest, OnceRunsToItsEndThenDisablesAndCallsBack) {
    ProbeTween& tween = MakeProbe(1);
    int finished = 0;
    tween.AddOnFinished(EventDelegate::Callback::FromCallable([&] { ++finished; }));

    runner_.Frames(1);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.25f);
    // Seven frames make eight steps, 8 * 0.125 = 1. The tween finishes only when the factor goes
    // beyond 1.
    runner_.Frames(6);
    EXPECT_EQ(tween.Last(), std::pair(1.0f, false)) << "exactly 1 is not past the end yet";
    EXPECT_TRUE(tween.Enabled());
    EXPECT_EQ(finished, 0);

    // The ninth step gives 1.125, which is handed on as 1 with the finish flag set.
    runner_.Frames(1);
    EXPECT_EQ(tween.Last(), std::pair(1.0f, true));
    EXPECT_FALSE(tween.Enabled());
    EXPECT_EQ(finished, 1);
    // The tween is now disabled, so further frames must not call back again.
    runner_.Frames(4);
    EXPECT_EQ(finished, 1);
}

TEST_F(UITweenerTest, PingPongTurnsAtBothEndsAndNeverFinishes) {
    ProbeTween& tween = MakeProbe(1, UITweener::Style::PingPong);
    int finished = 0;
    tween.AddOnFinished(EventDelegate::Callback::FromCallable([&] { ++finished; }));

    // Nine steps give 1.125, folded to 2 - 1.125 = 0.875. The next eight frames subtract 1, and
    // -0.125 folds to 0.125.
    runner_.Frames(8);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.875f) << "1.125 folds back from the end";
    EXPECT_EQ(tween.direction(), UITweener::Direction::Reverse);
    runner_.Frames(8);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.125f) << "-0.125 folds back from the start";
    EXPECT_EQ(tween.direction(), UITweener::Direction::Forward);
    runner_.Frames(40);
    EXPECT_TRUE(tween.Enabled());
    EXPECT_EQ(finished, 0);
    for (auto [factor, isFinished] : tween.samples) {
        EXPECT_GE(factor, 0);
        EXPECT_LE(factor, 1);
        EXPECT_FALSE(isFinished);
    }
}

TEST_F(UITweenerTest, LoopWrapsPastTheEndAndAReversedLoopRestsAtItsStart) {
    ProbeTween& tween = MakeProbe(1, UITweener::Style::Loop);
    // Nine steps reach 1.125, and the loop keeps the part beyond 1.
    runner_.Frames(8);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.125f);

    tween.PlayReverse();
    // Twelve frames take at least 1.5 off 0.125. Samples stay at 0 without a finish flag, and the
    // tween stays enabled.
    runner_.Frames(12);
    EXPECT_LT(tween.tweenFactor(), 0) << "a factor below 0 is not wrapped";
    EXPECT_EQ(tween.Last(), std::pair(0.0f, false));
    EXPECT_TRUE(tween.Enabled());
}

TEST_F(UITweenerTest, ZeroDurationJumpsToItsEndAtTheFirstUpdate) {
    ProbeTween& tween = MakeProbe(0);
    int finished = 0;
    tween.AddOnFinished(EventDelegate::Callback::FromCallable([&] { ++finished; }));
    runner_.Frames(1);
    // With no duration the rate is 1000 per second, so one step of 0.125 s overshoots and is cut
    // to 1. There is just one sample, because the finish disables the tween before the first
    // frame's second step.
    EXPECT_EQ(tween.samples, (std::vector<std::pair<float, bool>>{{1.0f, true}}));
    EXPECT_FALSE(tween.Enabled());
    EXPECT_EQ(finished, 1);
}

TEST_F(UITweenerTest, ZeroDurationWithoutElapsedTimeFinishesAtItsStart) {
    ProbeTween& tween = MakeProbe(0);
    // On scaled time no seconds pass, so the factor stays at 0 + 1000 * 0 = 0. A zero duration
    // still finishes at the first update, here with the start value.
    tween.ignoreTimeScale = false;
    Time::SetTimeScale(0);
    runner_.Frames(1);
    EXPECT_EQ(tween.samples, (std::vector<std::pair<float, bool>>{{0.0f, true}}));
    EXPECT_FALSE(tween.Enabled());
}

TEST_F(UITweenerTest, TimeScaleZeroStopsScaledTweensAndTheirDelayButNotUnscaledOnes) {
    ProbeTween& scaled = MakeProbe(1);
    scaled.ignoreTimeScale = false;
    scaled.delay = 0.5f;
    // Keeps the default ignoreTimeScale, which is on, so this probe runs while the scale is 0.
    ProbeTween& unscaled = MakeProbe(1);
    unscaled.delay = 0.5f;
    Time::SetTimeScale(0);

    runner_.Frames(8);
    EXPECT_TRUE(scaled.samples.empty()) << "the delay itself stands still";
    EXPECT_FLOAT_EQ(unscaled.tweenFactor(), 0.5f) << "the delay ends at 0.625 s, then four frames run";

    Time::SetTimeScale(1);
    // The scaled clock reaches 0.5 in the fourth frame, which ends the delay and makes one step.
    runner_.Frames(4);
    EXPECT_FLOAT_EQ(scaled.tweenFactor(), 0.125f) << "the delay ran from the scaled clock's 0 to 0.5";
}

TEST_F(UITweenerTest, OneShotCallbackRunsAtTheFirstFinishOnly) {
    ProbeTween& tween = MakeProbe(0.125f);
    int every = 0;
    int once = 0;
    tween.AddOnFinished(EventDelegate::Callback::FromCallable([&] { ++every; }));
    tween.AddOnFinished(EventDelegate(EventDelegate::Callback::FromCallable([&] { ++once; }), true));

    // The rate is 8, so a step adds 1. The first only reaches the end and the second passes it,
    // both within this frame.
    runner_.Frames(1);
    tween.ResetToBeginning();
    tween.PlayForward();
    runner_.Frames(1);

    EXPECT_EQ(every, 2);
    EXPECT_EQ(once, 1);
    // The one-shot entry left the list when it ran; the repeating one stays.
    EXPECT_EQ(tween.onFinished.size(), 1u);
}

TEST_F(UITweenerTest, TweenFinishedInsideAnotherTweensCallbackSkipsItsOwnCallbacks) {
    ProbeTween& outer = MakeProbe(0);
    ProbeTween& inner = MakeProbe(0);
    // Disabled before the first frame, so it runs only when the outer callback starts it.
    inner.SetEnabled(false);
    int innerFinished = 0;
    bool outerWasCurrent = false;
    inner.AddOnFinished(EventDelegate::Callback::FromCallable([&] { ++innerFinished; }));
    outer.AddOnFinished(EventDelegate::Callback::FromCallable([&] {
        outerWasCurrent = UITweener::current().Get() == &outer;
        // PlayForward steps at once, so the inner tween finishes while outer is still current. A
        // finish during another tween's callbacks does not run its own.
        inner.PlayForward();
    }));

    runner_.Frames(1);
    EXPECT_TRUE(outerWasCurrent);
    EXPECT_EQ(inner.Last(), std::pair(1.0f, true)) << "the inner tween still finishes";
    EXPECT_EQ(innerFinished, 0);
    EXPECT_EQ(UITweener::current(), nullptr);
}

TEST_F(UITweenerTest, CallbackRemovedWhileCallbacksRunDoesNotRunOrComeBack) {
    ProbeTween& tween = MakeProbe(0);
    int second = 0;
    // Kept in a variable because removal works by equality, and a second FromCallable would not
    // give the same entry.
    EventDelegate secondEntry(EventDelegate::Callback::FromCallable([&] { ++second; }));
    tween.AddOnFinished(EventDelegate::Callback::FromCallable([&] { tween.RemoveOnFinished(secondEntry); }));
    tween.AddOnFinished(secondEntry);
    tween.AddOnFinished(secondEntry);
    EXPECT_EQ(tween.onFinished.size(), 2u) << "an equal entry is not added twice";

    // The first callback removes the second before its turn. The size afterwards shows that the
    // entry is not put back once the run is over.
    runner_.Frames(1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(tween.onFinished.size(), 1u);
}

TEST_F(UITweenerTest, PlayingInReverseFromTheEndFinishesAtTheStart) {
    ProbeTween& tween = MakeProbe(1);
    runner_.Frames(8);
    ASSERT_FALSE(tween.Enabled());

    tween.PlayReverse();
    EXPECT_TRUE(tween.Enabled());
    // Eight steps down from 1 give exactly 0, which is not yet past the start. The finish comes in
    // time because starting to play takes one step of its own.
    runner_.Frames(8);
    EXPECT_EQ(tween.Last(), std::pair(0.0f, true));
    EXPECT_FALSE(tween.Enabled());

    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 1) << "the beginning of a reversed tween is its end";
    EXPECT_EQ(tween.Last(), std::pair(1.0f, false));
}

TEST_F(UITweenerTest, ReenabledTweenWaitsForItsDelayAgainAndContinuesFromItsFactor) {
    ProbeTween& tween = MakeProbe(1);
    tween.delay = 0.25f;
    // The delay counts from the first frame's time, 0.125, to 0.375, so frames three, four and
    // five step: 3 * 0.125.
    runner_.Frames(5);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.375f);

    tween.SetEnabled(false);
    runner_.Frames(2);
    tween.SetEnabled(true);
    // The delay counts again from the first frame after enabling. Two frames reach only 0.125 s of
    // it, and the third reaches 0.25 and steps from 0.375 to 0.5.
    runner_.Frames(2);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.375f);
    runner_.Frames(1);
    EXPECT_FLOAT_EQ(tween.tweenFactor(), 0.5f);
}

TEST_F(UITweenerTest, RateFollowsANewDurationKeepingTheDirection) {
    ProbeTween& tween = MakeProbe(1);
    tween.PlayReverse();
    // The rate is read anew from the duration, 1 / 0.5 = 2, with the sign left by PlayReverse. A
    // duration of 0 gives 1000 in place of a division by zero.
    tween.duration = 0.5f;
    EXPECT_FLOAT_EQ(tween.amountPerDelta(), -2);
    tween.duration = 0;
    EXPECT_FLOAT_EQ(tween.amountPerDelta(), -1000);
}

TEST_F(UITweenerTest, ResponseCurveShapesTheEasedFactor) {
    ProbeTween& tween = MakeProbe(1);
    tween.easeType = EaseType::easeInQuad;
    tween.animationCurve = AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat at both ends
    // The ease gives 0.5 * 0.5 = 0.25, and the flat-ended curve turns that into 3 * 0.25² - 2 *
    // 0.25³ = 0.15625.
    tween.Sample(0.5f, false);
    EXPECT_FLOAT_EQ(tween.Last().first, 0.15625f) << "0.25 from the ease, then the curve";
    // Without a curve the eased factor is passed on unchanged.
    tween.animationCurve.reset();
    tween.Sample(0.5f, false);
    EXPECT_FLOAT_EQ(tween.Last().first, 0.25f);
    tween.animationCurve = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(tween.animationCurve->Evaluate(-0.5f), -0.5f) << "the default line goes on past its keys";
    EXPECT_FLOAT_EQ(tween.animationCurve->Evaluate(1.25f), 1.25f);
}

TEST_F(UITweenerTest, BeginTakesOverTheFirstTweenOfGroupZeroOnly) {
    SceneObject* object = SceneObject::Create("button");
    auto* grouped = object->AddComponent<TweenScale>();
    // Begin looks only for a tween of group 0, so this one is left alone and a second component is
    // added.
    grouped->tweenGroup = 1;

    TweenScale* begun = UITweener::Begin<TweenScale>(*object, 0.5f);
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(object->GetComponents<TweenScale>().size(), 2u);

    begun->easeType = EaseType::easeInQuad;
    begun->style = UITweener::Style::Loop;
    begun->delay = 0.3f;
    begun->SetEnabled(false);
    // The existing tween is reused: enabled again, put back to Once and to factor 0, with the rate
    // 1 / 2 from the new duration.
    EXPECT_EQ(UITweener::Begin<TweenScale>(*object, 2), begun);
    EXPECT_TRUE(begun->Enabled());
    EXPECT_EQ(begun->style, UITweener::Style::Once);
    EXPECT_EQ(begun->easeType, EaseType::easeInQuad) << "easing and delay are kept";
    EXPECT_FLOAT_EQ(begun->delay, 0.3f);
    EXPECT_FLOAT_EQ(begun->tweenFactor(), 0);
    EXPECT_FLOAT_EQ(begun->amountPerDelta(), 0.5f);
}

TEST_F(UITweenerTest, TypedBeginWithoutDurationWritesTheEndAtOnce) {
    SceneObject* object = SceneObject::Create("panel");
    // No frame is run: with a duration of 0 the end scale is written during the call, and the
    // tween is left disabled.
    TweenScale* tween = TweenScale::Begin(*object, 0, {2, 2, 2});
    EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_FALSE(tween->Enabled());
}

}  // namespace
