#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// A pulsing point of the lobby; neighbouring points pulse in opposite phase.
class BreathPoint : public engine::Behaviour {
public:
    int pointIndex = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("pointIndex", &BreathPoint::pointIndex); }

    static constexpr float kSeconds = 2;

protected:
    void OnStart() override;
};

FK_TYPE_NAME(BreathPoint, "BreathPoint")
