#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/Color.h"
#include "engine/gui/VecMath.h"
#include "engine/layout/ValueFields.h"
#include "engine/core/TypeNames.h"

namespace Game {

// Animates the wind of the vegetation shaders: the global colours "_Wind" and "_GrassWind" swing
// with real time.
class AtsMobileVegatation : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("VertexLitTranslucencyColor", &AtsMobileVegatation::VertexLitTranslucencyColor);
        v.Field("ShadowStrength", &AtsMobileVegatation::ShadowStrength);
        v.Field("Wind", &AtsMobileVegatation::Wind);
        v.Field("WindFrequency", &AtsMobileVegatation::WindFrequency);
        v.Field("GrassWindFrequency", &AtsMobileVegatation::GrassWindFrequency);
    }

    // Kept for scenes that set them; the shaders take them from their materials.
    engine::gui::Color VertexLitTranslucencyColor{0.73f, 0.85f, 0.4f, 1};
    float ShadowStrength = 0.8f;
    // Direction and strength in x, y, z; w is the alpha of both colours.
    engine::gui::Vec4 Wind{0.85f, 0.075f, 0.4f, 0.5f};
    float WindFrequency = 0.75f;
    float GrassWindFrequency = 1.5f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::gui::Color Swing(double seconds, float frequency) const;
};

}  // namespace Game

FK_TYPE_NAME(Game::AtsMobileVegatation, "Game.AtsMobileVegatation")
