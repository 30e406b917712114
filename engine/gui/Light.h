#pragma once

#include "engine/core/Behaviour.h"
#include "engine/gui/Color.h"

namespace engine::gui {

// A light of a colour and intensity; switched off while disabled.
class Light : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

private:
    Color color_ = Color::White();
    float intensity_ = 1;
};

}  // namespace engine::gui
