#pragma once

#include "ui/LayoutSizeTween.h"

// Tweens the width of its object's layout rectangle (its height is kept).
class TweenWidth : public LayoutSizeTween {
public:
    TweenWidth() : LayoutSizeTween(engine::gui::Axis::Horizontal) {}

    // From the current width, truncated to an integer, to `width`.
    static TweenWidth* Begin(engine::gui::LayoutRect& rect, float duration, std::int32_t width) {
        return BeginTo<TweenWidth>(rect.Owner(), duration, width);
    }
};
