/*
 * Builds a world rotation by recursing up to the root, and solves the same product for the local
 * rotation when a world rotation is set.
 */
#include "engine/core/WorldRotation.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// The conjugate, which is the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

Quaternion WorldRotation(const SceneObject& object) {
    Quaternion local = Quaternion::FromEuler(object.GetTransform().LocalEulerAngles());
    return object.Parent() ? WorldRotation(*object.Parent()) * local : local;
}

void SetWorldRotation(SceneObject& object, Quaternion rotation) {
    // From world = parent * local follows local = inverse(parent) * world; the factors cannot be
    // swapped.
    Quaternion local = object.Parent() ? Inverse(WorldRotation(*object.Parent())) * rotation : rotation;
    object.GetTransform().SetLocalEulerAngles(local.ToEuler());
}

}  // namespace engine
