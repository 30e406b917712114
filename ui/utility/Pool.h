#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/core/TypeNames.h"
#include "ui/PoolIndex.h"
#include "ui/utility/PoolObjList.h"

namespace OrloUtility {

// Hands out instances of templates and takes them back inactive for reuse, so that short-lived
// objects are not made and destroyed again and again. Main thread only.
class Pool : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // An active instance of the template at the position and rotation (the origin and no rotation
    // when left out), reused when one waits. A null template throws std::invalid_argument.
    engine::SceneObject* Spawn(const TemplatePtr& prefab);
    engine::SceneObject* Spawn(const TemplatePtr& prefab, engine::Vec3 position);
    engine::SceneObject* Spawn(const TemplatePtr& prefab, engine::Vec3 position, engine::Quaternion rotation);
    // Takes an instance back, inactive. Null throws std::invalid_argument; an instance this pool is not
    // holding as handed out is logged and destroyed.
    void Despawn(engine::SceneObject* ins);
    // Takes back every instance of the template still handed out; a template this pool never spawned
    // throws std::invalid_argument.
    void DespawnAll(const TemplatePtr& prefab);
    // Forgets every instance; destroy also destroys them. No pool message is sent.
    void Clean(bool destroy);

    // Spawned instances move under the pool's object, keeping their world placement.
    bool _asParentWhenSpawn = true;
    // Given-back instances move under the pool's object, keeping their world placement.
    bool _asParentAfterDespawn = true;
    // Tell an instance's IPoolObject component when it is handed out and taken back.
    bool _sendPoolMsg = false;

protected:
    // Starts with no instances recorded.
    void OnCreate() override;

private:
    VUI::PoolIndex<PoolObjList> _prefabToList;
    VUI::PoolInstanceIndex<PoolObjList> _insToList;
};

}  // namespace OrloUtility

FK_TYPE_NAME(OrloUtility::Pool, "OrloUtility.Pool")
