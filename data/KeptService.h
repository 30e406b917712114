#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

// The instance of a service component made on first use: a new scene object of that name, kept
// across scene loads, carrying a T. The slot is set at once, so the service works even while a scene
// build holds back the creation hooks.
template <class T>
T& KeptService(engine::Handle<T>& slot, std::string objectName) {
    if (T* existing = slot.Get()) return *existing;
    engine::SceneObject* object = engine::SceneObject::Create(std::move(objectName));
    object->KeepAcrossLoads();
    T* created = object->AddComponent<T>();
    slot = created;
    return *created;
}
