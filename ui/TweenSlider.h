#pragma once

#include "engine/gui/Slider.h"
#include "ui/UITweener.h"

// Tweens the value of the slider on its object from `from` to `to`, unclamped. A value past 1 shows
// only its fractional part (with NeedCarry, exactly 1 as well), so a bar can fill several times over.
class TweenSlider : public UITweener {
public:
    float from = 0;
    float to = 0;
    bool NeedCarry = false;

    // The last computed value, before the carry.
    float value() const { return mValue; }
    void SetValue(float value) { mValue = value; }
    // The slider's value; 0 without a slider.
    float sliderValue() const;

    // Writes a value to the slider (with the carry); logs "Slider null" without one.
    void ValueUpdate(float value, bool isFinished);

    // The tween on the slider's object, from `from` to `to` after `delay` seconds.
    static TweenSlider* Begin(engine::gui::Slider& slider, float duration, float delay, float from, float to);

protected:
    using UITweener::OnUpdate;
    void OnUpdate(float factor, bool isFinished) override;

private:
    float mValue = 0;
};
