/*
 * Supplies the position variant of the button feedback: with a rest position of (10, 20, 0), the
 * default `pressed` offset tweens the target to (12, 18, 0).
 */
#include "ui/UIButtonOffset.h"

#include "engine/gui/LayoutRect.h"
#include "ui/TweenPosition.h"

void UIButtonOffset::CaptureRest(engine::SceneObject& target) {
    const engine::gui::LayoutRect* rect = engine::gui::LayoutRect::Of(target);
    mPos = rect ? TweenPosition::V2toV3(rect->AnchoredPosition()) : target.GetTransform().LocalPosition();
}

void UIButtonOffset::Offset(engine::Vec3 to) {
    if (!tweenTarget) return;
    TweenPosition::Begin(*tweenTarget, duration, to, false)->easeType = EaseType::linear;
}

void UIButtonOffset::SnapToRest(engine::SceneObject& target) {
    // Without a position tween there is nothing to undo. An existing one is also disabled, since
    // it could otherwise keep moving the target away from rest.
    if (TweenPosition* tween = target.GetComponent<TweenPosition>()) {
        tween->SetValue(mPos);
        tween->SetEnabled(false);
    }
}
