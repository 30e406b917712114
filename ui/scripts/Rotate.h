#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/layout/ValueFields.h"
#include "engine/core/TypeNames.h"

// Spins its object at a constant rate about its own axes.
class Rotate : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("eulerAngle", &Rotate::eulerAngle);
        v.Field("timeScale", &Rotate::timeScale);
    }

    // Degrees per second about each axis.
    engine::Vec3 eulerAngle;
    // Spin in scaled time (stopping while the game is paused); otherwise in real time.
    bool timeScale = true;

protected:
    void OnUpdate() override;
};

FK_TYPE_NAME(Rotate, "Rotate")
