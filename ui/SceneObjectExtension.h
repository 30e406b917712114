#pragma once

#include "engine/core/Handle.h"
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
    // Shows or hides an object that a template may leave out.
    static void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
        if (engine::SceneObject* live = object.Get()) live->SetActive(shown);
    }
};
