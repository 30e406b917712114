#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/EntityGroupType.h"
#include "framework/IEntity.h"

// One added entity. A component entity is held by handle, so it reads as null once destroyed; any
// other entity is owned by the caller, who keeps it alive while the module knows it.
class EntityRef {
public:
    explicit EntityRef(Brakel::IEntity* entity);
    // The entity, or null when it was a component that has since been destroyed.
    Brakel::IEntity* Get() const;

private:
    Brakel::IEntity* entity_;
    engine::Handle<engine::Component> component_;
};

// The entities of one kind, on a scene object of their own.
class EntityGroup : public engine::Behaviour {
public:
    using Table = std::map<int, EntityRef>;

    void OnInit(EntityGroupType groupId);
    // Records the entity under the id the module gave it.
    void AddEntity(int entityId, Brakel::IEntity* entity);

    const Table& DicEntity() const { return dicEntity_; }
    void SetDicEntity(Table table) { dicEntity_ = std::move(table); }

    EntityGroupType groupId = EntityGroupType::Default;
    std::string groupName;

    // Enumerates the (id, entity) pairs.
    Table::const_iterator begin() const { return dicEntity_.begin(); }
    Table::const_iterator end() const { return dicEntity_.end(); }

private:
    Table dicEntity_;
};
