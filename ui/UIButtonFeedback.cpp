/*
 * Turns pointer events into tween requests that the derived components carry out. Every handler
 * runs StartOnce first, because a rest value captured after a tween had begun would be a halfway
 * value.
 */
#include "ui/UIButtonFeedback.h"

void UIButtonFeedback::StartOnce() {
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = &Owner();
    CaptureRest(*tweenTarget);
}

void UIButtonFeedback::OnPointerEnter(engine::gui::PointerEventData&) {
    StartOnce();
    if (tweenTarget) ToHover();
}

void UIButtonFeedback::OnPointerDown(engine::gui::PointerEventData&) {
    StartOnce();
    if (tweenTarget) ToPressed();
}

void UIButtonFeedback::OnPointerUp(engine::gui::PointerEventData&) {
    StartOnce();
    if (tweenTarget) ToRest();
}

void UIButtonFeedback::OnPointerExit(engine::gui::PointerEventData&) {
    StartOnce();
    if (tweenTarget) ToRest();
}

void UIButtonFeedback::OnDisabled() {
    // Before StartOnce no rest value has been captured, and snapping would write the derived
    // class's initial value instead.
    if (mStarted && tweenTarget) SnapToRest(*tweenTarget);
}
