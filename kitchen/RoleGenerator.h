#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"

// The level's customers: they walk in, take the free seats and leave again. For now no customer
// comes: the set-up starts nothing and the seat calls change nothing.
class RoleGenerator : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Step 8 of the level's set-up.
    void OnInit() {}
    // The spawn loop, started again for extra customers.
    void StartGenerateRoleAndOrder() {}
    // The seat of the order panel fsmId is free again.
    void UpdateDynRolesPosDictKeyList(int fsmId) { (void)fsmId; }
    // The customer at the seat of the order panel fsmId walks out.
    void CallSomeOneLeave(int fsmId) { (void)fsmId; }
};

FK_TYPE_NAME(RoleGenerator, "RoleGenerator")
