#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The level's customers: they walk in, take the free seats and leave again. For now its set-up
// starts no customer.
class RoleGenerator : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Step 8 of the level's set-up.
    void OnInit() {}
};

FK_TYPE_NAME(RoleGenerator, "RoleGenerator")
