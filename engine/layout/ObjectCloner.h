#pragma once

#include "engine/core/SceneObject.h"

namespace engine::layout {

// Copies of live scene objects: the whole subtree with names, active flags, layers, placement and
// every component with its declared fields as they are now. References that point inside the
// original subtree point at the matching part of the copy; references to anything else are kept.
class ObjectCloner {
public:
    // Makes the copy under parent (null: a root of the scene being built, else of the active scene),
    // keeping the original's local placement; the creation hooks run in hierarchy order once every
    // reference is set. A component whose type is not registered for layout files cannot be copied:
    // std::invalid_argument, and nothing is made.
    static SceneObject* Clone(const SceneObject& original, SceneObject* parent = nullptr);
};

}  // namespace engine::layout
