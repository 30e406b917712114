#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/Text.h"
#include "ui/UITweener.h"

// Counts the number shown by the text label on its object from `from` to `to`, unclamped, shown
// rounded to `digits` decimal places (halves to even) in the general number form of the thread's
// culture.
class TweenText : public UITweener {
public:
    float from = 0;
    float to = 0;
    // 0 to 15; a value outside counts as the nearest of them.
    std::int32_t digits = 0;

    // The last computed value.
    float value() const { return mValue; }
    void SetValue(float value) { mValue = value; }

    // Writes a value to the label; logs "Text null" without one.
    void ValueUpdate(float value, bool isFinished);
    // The text shown for a value.
    std::string Format(float value) const;

    // The tween on the label's object, from `from` to `to` after `delay` seconds.
    static TweenText* Begin(engine::gui::Text& label, float duration, float delay, float from, float to);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    float mValue = 0;
};
