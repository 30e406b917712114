/*
 * Interface for filing entities under a group type and finding them again by integer id or by
 * whole group.
 */
#pragma once

#include "framework/EntityGroupType.h"
#include "framework/IEntity.h"

class EntityGroup;

namespace Brakel {

class IEntityModule {
public:
    virtual ~IEntityModule() = default;
    virtual void AddEntity(EntityGroupType groupId, IEntity* entity) = 0;
    virtual IEntity* GetEntity(int entityId) = 0;
    virtual EntityGroup* GetEntityGroup(EntityGroupType groupType) = 0;
};

}  // namespace Brakel
