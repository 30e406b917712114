#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeNames.h"
#include "engine/core/Vec.h"

// A lobby character walking to one of the lobby's anchor points and back, every 11 seconds.
class RoleAnimControl : public engine::Behaviour {
public:
    int endPosIndex = 0;
    engine::Vec3 startPos{};
    engine::Vec3 endPos{};

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("endPosIndex", &RoleAnimControl::endPosIndex); }

    static constexpr float kWalkSeconds = 5;
    static constexpr float kCycleSeconds = 11;

    engine::Routine MoveRole();

protected:
    void OnStart() override;
};

FK_TYPE_NAME(RoleAnimControl, "RoleAnimControl")
