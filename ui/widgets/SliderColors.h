#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Color.h"
#include "engine/core/TypeNames.h"

namespace engine::gui {
class Image;
class Slider;
}  // namespace engine::gui

// Colours an image by the value of the slider on its object, blending along a list of colours
// spread evenly over the value: by default red at 0, yellow halfway and green at 1.
class SliderColors : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Image> target;  // when unset, the first image in the slider's children
    std::vector<engine::gui::Color> colors{{1, 0, 0, 1}, {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 0, 1}};
    engine::Handle<engine::gui::Slider> mSlider;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnStart() override;

private:
    void Apply(float value);
    // The blend of the two colours around the value's place in the list (colors is not empty); a
    // place past the list, as from a range beyond 0 to 1, gives the first colour.
    engine::gui::Color ColorAt(float value) const;
};

FK_TYPE_NAME(SliderColors, "SliderColors")
