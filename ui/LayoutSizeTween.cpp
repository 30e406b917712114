/*
 * Turns a tween factor into a whole-number side length and writes it along the axis fixed at
 * construction.
 */
#include "ui/LayoutSizeTween.h"

#include <cmath>

engine::gui::LayoutRect* LayoutSizeTween::Target() {
    // Looked up on first use and kept; an empty handle triggers another search.
    if (!mRect) mRect = GetComponent<engine::gui::LayoutRect>();
    return mRect.Get();
}

std::int32_t LayoutSizeTween::value() {
    engine::gui::LayoutRect* rect = Target();
    if (!rect) return 0;
    engine::Vec2 size = rect->Size();
    return static_cast<std::int32_t>(axis_ == engine::gui::Axis::Horizontal ? size.x : size.y);
}

void LayoutSizeTween::SetValue(std::int32_t size) {
    if (engine::gui::LayoutRect* rect = Target()) rect->SetSizeWithCurrentAnchors(axis_, static_cast<float>(size));
}

void LayoutSizeTween::OnUpdate(float factor, bool) {
    float size = static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor;
    // From 100 to 200, factor 0.25 gives 125; in the default rounding mode, a tie such as 100.5
    // goes to the even 100.
    SetValue(static_cast<std::int32_t>(std::lrint(size)));
}
