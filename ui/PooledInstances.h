#pragma once

#include <deque>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/Template.h"

namespace VUI {

// The instances of one template that a pool handed out, and those given back and waiting for reuse,
// oldest first. Both the screen pool and the scene pool keep their books with it.
class PooledInstances {
public:
    // The oldest waiting instance still alive, taken off the waiting list, or null. Waiting instances
    // destroyed meanwhile are logged, naming the template, and dropped.
    engine::SceneObject* TakeWaiting(const engine::layout::Template& prefab);
    void HandOut(engine::SceneObject& ins);
    // Takes ins off the handed-out list; wait keeps it (once) for reuse.
    void TakeBack(engine::SceneObject& ins, bool wait);
    // Forgets every instance; destroy also destroys those still alive, handed out first.
    void Clean(bool destroy);

    const std::vector<engine::Handle<engine::SceneObject>>& Spawned() const { return _spawned; }
    const std::deque<engine::Handle<engine::SceneObject>>& Despawned() const { return _despawned; }

private:
    std::vector<engine::Handle<engine::SceneObject>> _spawned;
    std::deque<engine::Handle<engine::SceneObject>> _despawned;
};

}  // namespace VUI
