#pragma once

#include <map>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "engine/core/TypeNames.h"
#include "kitchen/TopBar.h"

// The level's HUD root: it knows where the seats are and starts the top bar.
class OrderCanvas : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // Seat n is child n of RolesPos, counted from 0.
    engine::Handle<engine::SceneObject> RolesPos;
    engine::Handle<::TopBar> TopBar_;
    // Seat number → the seat's world position, recorded at creation.
    std::map<int, engine::Vec3> RolesPosDict;

    // Step 6 of the level's set-up: the top bar's set-up.
    void OnInit();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(OrderCanvas, "OrderCanvas")
