/*
 * Files entities into one group per kind and passes frame and shutdown calls on to them. The
 * groups sit in a static map of handles, which exists from the first module's construction until
 * the static reset; the instance methods rely on it. Lookups and walks skip groups that have been
 * destroyed.
 */
#include "framework/EntityModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Reparent.h"
#include "framework/Entity.h"

namespace Brakel {

EntityModule::EntityModule() {
    engine::StaticReset::Register(&ResetStatics);
    // Replaces the map an earlier module filled, but leaves entityIndex alone, so ids keep rising
    // from module to module.
    dicAllEntity = std::make_unique<GroupMap>();
}

void EntityModule::ResetStatics() {
    dicAllEntity.reset();
    entityIndex = 1;
}

engine::Routine EntityModule::OnInit() { co_await engine::NextFrame(); }

void EntityModule::AddEntity(EntityGroupType groupId, IEntity* entity) {
    EntityGroup* group = GetEntityGroup(groupId);
    // Also taken when the group was destroyed: its handle reads as null, and the new group
    // overwrites the stale entry.
    if (!group) {
        group = engine::SceneObject::Create(ToString(groupId))->AddComponent<EntityGroup>();
        group->OnInit(groupId);
        (*dicAllEntity)[groupId] = group;
    }
    group->AddEntity(entityIndex, entity);
    if (auto* component = dynamic_cast<Pardo::Scripts::Entity::Entity*>(entity))
        engine::gui::Reparent(component->Owner(), &group->Owner(), true);
    // One counter serves all kinds: a Player added first gets 1 and a Monster added next gets 2.
    ++entityIndex;
}

EntityGroup* EntityModule::GetEntityGroup(EntityGroupType groupType) {
    auto found = dicAllEntity->find(groupType);
    return found == dicAllEntity->end() ? nullptr : found->second.Get();
}

IEntity* EntityModule::GetEntity(int entityId) {
    for (const auto& [type, handle] : *dicAllEntity) {
        EntityGroup* group = handle.Get();
        if (!group) continue;
        auto found = group->DicEntity().find(entityId);
        // A destroyed component entity keeps its entry, so its id is found but yields null.
        if (found != group->DicEntity().end()) return found->second.Get();
    }
    return nullptr;
}

std::vector<IEntity*> EntityModule::AllEntities() {
    std::vector<IEntity*> entities;
    for (const auto& [type, handle] : *dicAllEntity) {
        if (EntityGroup* group = handle.Get())
            for (const auto& [id, entity] : *group)
                if (IEntity* live = entity.Get()) entities.push_back(live);
    }
    return entities;
}

void EntityModule::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!initEntites) {
        initEntites = true;
        for (IEntity* entity : AllEntities()) entity->OnInit();
        // Takes a new snapshot, so entities added by an OnInit hook are included from here on.
        for (IEntity* entity : AllEntities()) entity->OnShow();
    }
    for (IEntity* entity : AllEntities()) entity->OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityModule::Shutdown() {
    // Runs before anything is destroyed, so a hook can still reach the other entities.
    for (IEntity* entity : AllEntities()) entity->OnHide();
    for (const auto& [type, handle] : *dicAllEntity) {
        EntityGroup* group = handle.Get();
        if (!group) continue;
        for (const auto& [id, entity] : *group)
            if (auto* component = dynamic_cast<Pardo::Scripts::Entity::Entity*>(entity.Get()))
                component->Owner().Destroy();
        group->SetDicEntity({});
    }
    // The old group objects are no longer known after this; the next AddEntity creates new ones.
    dicAllEntity->clear();
}

}  // namespace Brakel
