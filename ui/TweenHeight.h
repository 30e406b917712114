#pragma once

#include "ui/LayoutSizeTween.h"

// Tweens the height of its object's layout rectangle (its width is kept).
class TweenHeight : public LayoutSizeTween {
public:
    TweenHeight() : LayoutSizeTween(engine::gui::Axis::Vertical) {}

    // From the current height, truncated to an integer, to `height`.
    static TweenHeight* Begin(engine::gui::LayoutRect& rect, float duration, std::int32_t height) {
        return BeginTo<TweenHeight>(rect.Owner(), duration, height);
    }
};
