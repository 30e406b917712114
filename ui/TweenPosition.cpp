/*
 * Reads and writes one of three positions: world, local or anchored. value() and SetValue() test
 * worldSpace first and notMivo second, so a start that was read and the values written later share
 * a space as long as neither flag changes.
 */
#include "ui/TweenPosition.h"

void TweenPosition::OnCreate() { Layout(); }

engine::gui::LayoutRect* TweenPosition::Layout() {
    if (!mRect) {
        mRect = GetComponent<engine::gui::LayoutRect>();
        // Nothing here clears the flag, and it is tested before the rectangle, so one added
        // afterwards stays unused while it is set.
        if (!mRect) notMivo = true;
    }
    return mRect.Get();
}

engine::Vec3 TweenPosition::value() {
    engine::Transform& transform = GetTransform();
    if (worldSpace) return transform.Position();
    if (notMivo) return transform.LocalPosition();
    engine::gui::LayoutRect* rect = Layout();
    return rect ? V2toV3(rect->AnchoredPosition()) : transform.LocalPosition();
}

void TweenPosition::SetValue(engine::Vec3 position) {
    engine::Transform& transform = GetTransform();
    if (worldSpace) {
        transform.SetPosition(position);
    } else if (notMivo) {
        transform.SetLocalPosition(position);
    } else if (engine::gui::LayoutRect* rect = Layout()) {
        rect->SetAnchoredPosition(V3toV2(position));
    } else {
        transform.SetLocalPosition(position);
    }
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

TweenPosition* TweenPosition::Begin(engine::SceneObject& object, float duration, engine::Vec3 pos, bool isWorldSpace) {
    return BeginTo<TweenPosition>(object, duration, pos,
                                  [isWorldSpace](TweenPosition& tween) { tween.worldSpace = isWorldSpace; });
}
