#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"
#include "engine/layout/Template.h"
#include "ui/PooledInstances.h"

namespace OrloUtility {

using TemplatePtr = std::shared_ptr<const engine::layout::Template>;

// The instances of one template that a Pool handed out, and those given back and waiting for reuse
// (oldest first).
class PoolObjList {
public:
    // A waiting instance, else a new one; either way placed at the world position and rotation and
    // recorded as handed out. A waiting instance destroyed meanwhile is logged and skipped.
    engine::SceneObject* Spawn(const engine::layout::Template& prefab, engine::Vec3 position, engine::Quaternion rotation);
    // Moves ins from the handed-out instances to the waiting ones and deactivates it.
    void Despawn(engine::SceneObject& ins);
    // Forgets every instance; destroy also destroys those still alive, handed out first.
    void Clean(bool destroy);

    const std::vector<engine::Handle<engine::SceneObject>>& Spawned() const { return instances_.Spawned(); }
    const std::deque<engine::Handle<engine::SceneObject>>& Despawned() const { return instances_.Despawned(); }

private:
    VUI::PooledInstances instances_;
};

}  // namespace OrloUtility
