#pragma once

#include "engine/core/SceneObject.h"

// Helpers on scene objects.
class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // The object's first T, added when it has none.
    template <class T>
    static T& GetOrAddComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) return *found;
        return *object.AddComponent<T>();
    }
};
