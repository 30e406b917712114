#pragma once

#include <cstdint>

#include "engine/core/SceneObject.h"

namespace OrloUtility {

// Layers as masks (one bit per layer) and as indices.
class LayerUtility {
public:
    LayerUtility() = delete;

    // The index of the highest set bit of a mask whose bit 31 is clear; for an empty mask, or one with
    // bit 31 set, an error is logged and -1 returned.
    static std::int32_t GetLayerIndex(std::int32_t mask);
    // Sets the object's layer to GetLayerIndex(mask).
    static void SetLayer(engine::SceneObject& object, std::int32_t mask);
    // The same for the object and every descendant, depth first in child order.
    static void SetLayerRecursion(engine::SceneObject& object, std::int32_t mask);
    static void SetLayerRecursionByIndex(engine::SceneObject& object, std::int32_t layer);
    // The mask of the single layer (index mod 32).
    static std::int32_t GetLayerMaskFromIndex(std::int32_t index);
};

}  // namespace OrloUtility
