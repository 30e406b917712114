/*
 * Turns each interpolated number into culture-formatted text and puts it in the label; mValue
 * keeps the unrounded number.
 */
#include "ui/TweenText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

std::string TweenText::Format(float value) const {
    // With digits 2 the scale is 100, so 3.14159 becomes 314.159, then 314, then 3.14. The clamp
    // stops negative digits from rounding to tens or more.
    double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    // The default rounding mode rounds halves to even.
    double rounded = std::nearbyint(static_cast<double>(value) * scale) / scale;
    return engine::Culture::Current().FormatFloat(rounded, 15);
}

void TweenText::ValueUpdate(float value, bool) {
    engine::gui::Text* label = GetComponent<engine::gui::Text>();
    if (!label) {
        engine::Log::Error("Text null");
        return;
    }
    label->SetContent(Format(value));
}

void TweenText::OnUpdate(float factor, bool isFinished) {
    mValue = from + (to - from) * factor;
    ValueUpdate(mValue, isFinished);
}

TweenText* TweenText::Begin(engine::gui::Text& label, float duration, float delay, float from, float to) {
    return BeginFromTo<TweenText>(label.Owner(), duration, from, to, [delay](TweenText& tween) { tween.delay = delay; });
}
