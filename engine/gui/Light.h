#pragma once

#include "engine/core/Behaviour.h"
#include "engine/gui/Color.h"
#include "engine/layout/ValueFields.h"

namespace engine::gui {

// A light of a colour and intensity; switched off while disabled.
class Light : public Behaviour {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("color", &Light::color_);
        v.Field("intensity", &Light::intensity_);
    }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

private:
    Color color_ = Color::White();
    float intensity_ = 1;
};

}  // namespace engine::gui
