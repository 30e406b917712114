#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BrakelModule.h"
#include "framework/EntityGroup.h"
#include "framework/IEntityModule.h"

namespace Brakel {

// Keeps entities in groups by kind, each group on a scene object named after its kind, and drives
// their life-cycle. The group map is shared by every module: each new module starts it afresh, and
// it outlives the module that filled it. An entity gets the next number of entityIndex as its id.
class EntityModule : public BrakelModule, public IEntityModule {
public:
    EntityModule();

    engine::Routine OnInit() override;
    void AddEntity(EntityGroupType groupId, IEntity* entity) override;
    EntityGroup* GetEntityGroup(EntityGroupType groupType) override;
    // The entity under entityId in the first group (in kind order) that holds it, or null.
    IEntity* GetEntity(int entityId) override;
    // The first call initialises and shows every entity; every call updates them, in kind and id order.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Hides every entity, destroys the objects of the component entities and forgets all groups;
    // the groups' own objects stay.
    void Shutdown() override;

    // The id the next added entity gets.
    static int EntityIndex() { return entityIndex; }

private:
    using GroupMap = std::map<EntityGroupType, engine::Handle<EntityGroup>>;

    static void ResetStatics();
    // The live entities of every live group, in kind and id order: hooks may add entities meanwhile.
    static std::vector<IEntity*> AllEntities();

    inline static std::unique_ptr<GroupMap> dicAllEntity;
    inline static int entityIndex = 1;

    bool initEntites = false;
};

}  // namespace Brakel
