/*
 * Keeps a group's entities by id and guards component entities against use after their
 * destruction.
 */
#include "framework/EntityGroup.h"

EntityRef::EntityRef(Brakel::IEntity* entity)
    : entity_(entity), component_(dynamic_cast<engine::Component*>(entity)) {}

Brakel::IEntity* EntityRef::Get() const {
    // A null id means the entity is no component, so only its raw pointer exists.
    if (component_.Id().IsNull()) return entity_;
    return component_ ? entity_ : nullptr;
}

void EntityGroup::OnInit(EntityGroupType groupId) {
    this->groupId = groupId;
    groupName = ToString(groupId);
    dicEntity_ = {};
}

// Adding under an id already present replaces the earlier entry.
void EntityGroup::AddEntity(int entityId, Brakel::IEntity* entity) { dicEntity_.insert_or_assign(entityId, EntityRef(entity)); }
