#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vec.h"

// Helpers on a scene object's placement.
class TransformExtensionMethods {
public:
    TransformExtensionMethods() = delete;

    // Sets the local scale to the reciprocal of the product of the ancestors' local scales, so the
    // object shows at scale 1 in the world however its parents are scaled; returns it.
    static engine::Vec3 CounteractLocalScale(engine::SceneObject& node);
    // `scale` divided by the local scale of every ancestor of the node.
    static engine::Vec3 CounteractLocalScaleRecursion(const engine::SceneObject& node, engine::Vec3 scale);
};
