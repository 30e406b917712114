/*
 * Recolours an image whenever the slider's value changes. OnStart finds the slider and the image,
 * subscribes Apply, then calls it once so that the starting value is coloured too.
 */
#include "ui/widgets/SliderColors.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/ValueFields.h"

void SliderColors::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("target", &SliderColors::target);
    v.Field("colors", &SliderColors::colors);
}

void SliderColors::OnStart() {
    mSlider = GetComponent<engine::gui::Slider>();
    if (!mSlider) {
        engine::Log::Error("Slider null");
        return;
    }
    if (!target) target = mSlider->GetComponentInChildren<engine::gui::Image>();
    mSlider->ValueChanged().Add([this](float value) { Apply(value); }, this);
    Apply(mSlider->Value());
}

engine::gui::Color SliderColors::ColorAt(float value) const {
    const auto n = static_cast<float>(colors.size());
    // With three colours, 0.25 gives s = 0.5, halfway from the first to the second, and 1 gives s
    // = 2, the last colour.
    const float s = (n - 1) * value;
    // Below the first colour (a negative range) or not a number: the first colour, as past the end.
    if (!(s >= 0) || s >= n) return colors.front();
    const auto k = static_cast<std::size_t>(std::floor(s));
    // From the last index on there is no next colour to blend with: 1.2 gives s = 2.4 and still
    // the last colour.
    if (k + 1 < colors.size()) return engine::gui::Lerp(colors[k], colors[k + 1], s - static_cast<float>(k));
    return colors[k];
}

void SliderColors::Apply(float value) {
    engine::gui::Image* image = target.Get();
    // ColorAt reads colors.front(), so an empty list must stop here.
    if (image && !colors.empty()) image->SetColor(ColorAt(value));
}
