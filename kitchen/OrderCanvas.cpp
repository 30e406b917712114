/*
 * Records each seat's world position under its child index when the object is created, clearing
 * older entries first, and hands the level's set-up call on to the top bar.
 */
#include "kitchen/OrderCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/layout/ObjectReferenceType.h"

void OrderCanvas::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("RolesPos", &OrderCanvas::RolesPos);
    v.Field("TopBar_", &OrderCanvas::TopBar_);
}

void OrderCanvas::OnInit() { TopBar_->OnInit(); }

void OrderCanvas::OnCreate() {
    RolesPosDict.clear();
    engine::SceneObject& seats = *RolesPos;
    for (std::size_t seat = 0; seat < seats.ChildCount(); ++seat)
        RolesPosDict[static_cast<int>(seat)] = seats.Child(seat)->GetTransform().Position();
}
