/*
 * Checks the components that answer a pointer on a button by scaling, moving, turning or
 * activating a target. The tests call the pointer handlers directly instead of going through the
 * engine's input, then step frames so that the tweens advance. The common rule for the tweened
 * kinds is that a release or a disabling returns the target to its rest value.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/gui/PointerEventData.h"
#include "ui/TweenPosition.h"
#include "ui/TweenRotation.h"
#include "ui/TweenScale.h"
#include "ui/UIButtonActivate.h"
#include "ui/UIButtonOffset.h"
#include "ui/UIButtonRotation.h"
#include "ui/UIButtonScale.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

class ButtonFeedbackTest : public ui_test::UiTest {
protected:
    // One default event serves all handler calls; no test sets a position or a button on it.
    engine::gui::PointerEventData pointer_;
};

TEST_F(ButtonFeedbackTest, PressAndReleaseScaleTheTargetAndBackToRest) {
    SceneObject* button = SceneObject::Create("button");
    SceneObject* icon = SceneObject::Create("icon", button);
    auto* feedback = button->AddComponent<UIButtonScale>();
    feedback->tweenTarget = icon;
    runner_.Frames(1);

    feedback->OnPointerDown(pointer_);
    runner_.Frames(1);
    // The separate target takes the scale while the button that received the press keeps its own.
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{0.95f, 0.95f, 0.95f}));
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    feedback->OnPointerUp(pointer_);
    runner_.Frames(1);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    feedback->OnPointerDown(pointer_);
    runner_.Frames(1);
    // No release follows this second press, so leaving alone has to restore the scale.
    feedback->OnPointerExit(pointer_);
    runner_.Frames(1);
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{1, 1, 1})) << "leaving while pressed also rests";
}

TEST_F(ButtonFeedbackTest, HoverAndPressedAreAbsoluteScales) {
    SceneObject* button = SceneObject::Create("button");
    button->GetTransform().SetLocalScale({2, 2, 2});
    auto* feedback = button->AddComponent<UIButtonScale>();
    feedback->OnPointerEnter(pointer_);
    runner_.Frames(1);
    // The hover value replaces the scale: 1, not 2 times 1. The release then has to bring back the
    // 2 set before the component was added.
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    feedback->OnPointerUp(pointer_);
    runner_.Frames(1);
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{2, 2, 2})) << "the rest scale was captured first";
}

TEST_F(ButtonFeedbackTest, DisablingInTheMiddleOfAPressRestsTheTargetAtOnce) {
    SceneObject* button = SceneObject::Create("button");
    auto* feedback = button->AddComponent<UIButtonScale>();
    // Long enough that two frames leave the tween part way, which the ASSERT below confirms;
    // otherwise there would be no middle to interrupt.
    feedback->duration = 1;
    runner_.Frames(1);
    feedback->OnPointerDown(pointer_);
    runner_.Frames(2);
    ASSERT_NE(button->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    feedback->SetEnabled(false);
    // No frame runs after the disabling, so the rest value must be set by the call itself. The
    // tween has to stop too, or it would go on moving the target.
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(button->GetComponent<TweenScale>()->Enabled());
}

TEST_F(ButtonFeedbackTest, FeedbackTakesOverTheTargetsGroupZeroTweenAndMakesItLinear) {
    SceneObject* button = SceneObject::Create("button");
    auto* existing = button->AddComponent<TweenScale>();
    // Set up unlike what the feedback needs, disabled and with another easing, so that the checks
    // show this very tween being reused rather than a second one added.
    existing->easeType = EaseType::easeInOutBack;
    existing->SetEnabled(false);
    auto* feedback = button->AddComponent<UIButtonScale>();
    runner_.Frames(1);

    feedback->OnPointerDown(pointer_);
    EXPECT_EQ(button->GetComponents<TweenScale>().size(), 1u);
    EXPECT_EQ(existing->easeType, EaseType::linear);
    EXPECT_TRUE(existing->Enabled());
}

TEST_F(ButtonFeedbackTest, OffsetMovesTheAnchoredPositionFromRest) {
    engine::gui::LayoutRect& rect = MakeRect("button", nullptr);
    rect.SetAnchoredPosition({10, 20});
    auto* feedback = rect.Owner().AddComponent<UIButtonOffset>();
    runner_.Frames(1);

    feedback->OnPointerDown(pointer_);
    runner_.Frames(2);
    // The default press offset is added to the rest position: 10 + 2 = 12 and 20 - 2 = 18.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{12, 18}));
    feedback->SetEnabled(false);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{10, 20}));
}

TEST_F(ButtonFeedbackTest, RotationTurnsAfterTheRestRotationTheShortWay) {
    SceneObject* button = SceneObject::Create("button");
    button->GetTransform().SetLocalEulerAngles({0, 0, 350});
    auto* feedback = button->AddComponent<UIButtonRotation>();
    // Added to the rest angle: 350 + 20 = 370. The sum is not wrapped to 10, because a tween from
    // 350 to 10 would turn 340 degrees backwards instead of 20 forwards.
    feedback->pressed = {0, 0, 20};
    runner_.Frames(1);

    feedback->OnPointerDown(pointer_);
    EXPECT_NEAR(button->GetComponent<TweenRotation>()->to.z, 370, 1e-3);
    runner_.Frames(2);
    EXPECT_NEAR(button->GetTransform().LocalEulerAngles().z, 370, 1e-3);
    feedback->OnPointerUp(pointer_);
    runner_.Frames(2);
    EXPECT_NEAR(button->GetTransform().LocalEulerAngles().z, 350, 1e-3);
}

TEST_F(ButtonFeedbackTest, ActivateSetsItsTargetOnEveryClick) {
    struct Case {
        bool state;
        bool startActive;
    };
    // The middle case starts in the wanted state and must stay there, which tells setting apart
    // from toggling.
    for (Case c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        SceneObject* target = SceneObject::Create("target");
        target->SetActive(c.startActive);
        auto* activate = SceneObject::Create("button")->AddComponent<UIButtonActivate>();
        activate->target = target;
        activate->state = c.state;
        activate->OnPointerClick(pointer_);
        EXPECT_EQ(target->ActiveSelf(), c.state);
        activate->OnPointerDown(pointer_);
        EXPECT_EQ(target->ActiveSelf(), c.state) << "only clicks act";
    }
    // Without a target a click has nothing to set and must pass quietly.
    auto* lone = SceneObject::Create("lone")->AddComponent<UIButtonActivate>();
    EXPECT_NO_THROW(lone->OnPointerClick(pointer_));
}

}  // namespace
