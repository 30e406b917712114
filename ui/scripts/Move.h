#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vec.h"
#include "engine/layout/ValueFields.h"
#include "engine/core/TypeNames.h"

// Moves its object at a constant speed along its own axes, in scaled time.
class Move : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("speed", &Move::speed); }

    // Units per second.
    engine::Vec3 speed{0, 0, 10};

protected:
    void OnUpdate() override;
};

FK_TYPE_NAME(Move, "Move")
