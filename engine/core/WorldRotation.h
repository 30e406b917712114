#pragma once

#include "engine/core/Quaternion.h"

namespace engine {

class SceneObject;

// An object's rotation in the world: its local rotation composed with every parent's (scales are
// left out, as for any rotation read through non-uniformly scaled parents).
Quaternion WorldRotation(const SceneObject& object);
// Sets the local rotation so that the object's world rotation becomes the given one.
void SetWorldRotation(SceneObject& object, Quaternion rotation);

}  // namespace engine
