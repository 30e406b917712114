/*
 * Supplies the scale variant of the button feedback; a target without a scale tween is left alone
 * when snapping back.
 */
#include "ui/UIButtonScale.h"

#include "ui/TweenScale.h"

void UIButtonScale::Scale(engine::Vec3 to) {
    if (!tweenTarget) return;
    TweenScale::Begin(*tweenTarget, duration, to)->easeType = EaseType::linear;
}

void UIButtonScale::SnapToRest(engine::SceneObject& target) {
    if (TweenScale* tween = target.GetComponent<TweenScale>()) {
        tween->SetValue(mScale);
        tween->SetEnabled(false);
    }
}
