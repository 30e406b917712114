/*
 * Moves one template's instances between waiting and handed out, with the records kept by
 * instances_. Spawn does not activate what it returns; that is left to the caller, whereas Despawn
 * deactivates by itself.
 */
#include "ui/utility/PoolObjList.h"

#include "engine/core/WorldRotation.h"

namespace OrloUtility {

engine::SceneObject* PoolObjList::Spawn(const engine::layout::Template& prefab, engine::Vec3 position,
                                        engine::Quaternion rotation) {
    engine::SceneObject* ins = instances_.TakeWaiting(prefab);
    if (!ins) ins = prefab.Instantiate();
    // Set for new and reused instances alike, since a reused one still has the placement of its
    // last use.
    ins->GetTransform().SetPosition(position);
    engine::SetWorldRotation(*ins, rotation);
    instances_.HandOut(*ins);
    return ins;
}

void PoolObjList::Despawn(engine::SceneObject& ins) {
    instances_.TakeBack(ins, true);
    ins.SetActive(false);
}

void PoolObjList::Clean(bool destroy) { instances_.Clean(destroy); }

}  // namespace OrloUtility
