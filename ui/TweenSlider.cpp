/*
 * Computes an unclamped value, keeps it in mValue and writes it to the slider without its whole
 * units; the kept value still counts the full turns.
 */
#include "ui/TweenSlider.h"

#include <cmath>

#include "engine/core/Log.h"

float TweenSlider::sliderValue() const {
    const engine::gui::Slider* slider = GetComponent<engine::gui::Slider>();
    return slider ? slider->Value() : 0.0f;
}

void TweenSlider::ValueUpdate(float value, bool) {
    engine::gui::Slider* slider = GetComponent<engine::gui::Slider>();
    if (!slider) {
        engine::Log::Error("Slider null");
        return;
    }
    // From 0 to 2.5 at factor 0.5, the value 1.25 shows as 0.25. A value of 2 shows as 0 in either
    // mode, and negative values pass unchanged.
    if (NeedCarry ? value >= 1 : value > 1) value -= std::floor(value);
    slider->SetValue(value);
}

void TweenSlider::OnUpdate(float factor, bool isFinished) {
    mValue = from + (to - from) * factor;
    ValueUpdate(mValue, isFinished);
}

TweenSlider* TweenSlider::Begin(engine::gui::Slider& slider, float duration, float delay, float from, float to) {
    return BeginFromTo<TweenSlider>(slider.Owner(), duration, from, to,
                                    [delay](TweenSlider& tween) { tween.delay = delay; });
}
