#pragma once

#include "engine/core/SceneObject.h"
#include "engine/layout/Template.h"
#include "ui/PooledInstances.h"

namespace VUI {

// The instances of one template: those handed out and those waiting for reuse, oldest first.
class UIPoolObjList {
public:
    // A waiting instance (first in, first out) or a new one made under parent with the template's
    // local placement; recorded as handed out. Waiting instances destroyed meanwhile are logged and
    // skipped.
    engine::SceneObject* Spawn(const engine::layout::Template& prefab, engine::SceneObject& parent);
    // Takes ins off the handed-out list; keeps it for reuse unless destroy.
    void Despawn(engine::SceneObject& ins, bool destroy);
    // Forgets every instance; destroy also destroys those still alive.
    void Clean(bool destroy);

private:
    PooledInstances instances_;
};

}  // namespace VUI
