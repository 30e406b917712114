#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/gui/LayoutRect.h"
#include "ui/UITweener.h"

// Tweens one side of its object's layout rectangle, in whole units, keeping the other side: the
// shared part of TweenWidth and TweenHeight. Without a layout rectangle it reads 0 and writes nothing.
class LayoutSizeTween : public UITweener {
public:
    std::int32_t from = 100;
    std::int32_t to = 100;

    // The side, truncated to an integer.
    std::int32_t value();
    void SetValue(std::int32_t size);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    explicit LayoutSizeTween(engine::gui::Axis axis) : axis_(axis) {}

    using UITweener::OnUpdate;
    // from × (1 − f) + to × f, unclamped, rounded to the nearest integer.
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::gui::LayoutRect* Target();

    engine::gui::Axis axis_;
    engine::Handle<engine::gui::LayoutRect> mRect;
};
