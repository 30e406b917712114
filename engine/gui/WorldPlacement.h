#pragma once

#include "engine/core/Vec.h"

namespace engine {
class SceneObject;
}

namespace engine::gui {

// An object's placement in the world: position, rotation as Euler angles in degrees (the sum of
// the local angles up the tree, exact for turns about z as screens use) and scale (ignoring
// rotation).
struct WorldPlacement {
    Vec3 position;
    Vec3 eulerAngles;
    Vec3 scale{1, 1, 1};

    static WorldPlacement Of(const SceneObject& object);
    // Sets the object's local transform so that it sits at this placement under its current
    // parent. A parent scale component of 0 leaves that local scale component as it is.
    void ApplyTo(SceneObject& object) const;
};

}  // namespace engine::gui
