#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// Flies its object over the ground plane with the movement axes; faster while Left Shift is held.
class CameraFly : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("speed", &CameraFly::speed);
        v.Field("boostSpeed", &CameraFly::boostSpeed);
    }

    // Units per second.
    float speed = 10;
    float boostSpeed = 20;

protected:
    void OnUpdate() override;
};

FK_TYPE_NAME(CameraFly, "CameraFly")
