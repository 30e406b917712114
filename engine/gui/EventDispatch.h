#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::gui {

// The active and enabled components of an object that implement Handler, in component order.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    for (Component* component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The object itself or its nearest ancestor with a Handler, or null.
template <class Handler>
SceneObject* HandlingObject(SceneObject* from) {
    for (SceneObject* object = from; object; object = object->Parent())
        if (!HandlersOn<Handler>(*object).empty()) return object;
    return nullptr;
}

// Calls every Handler of the object (a message such as "OnPointerClick" sent to it); returns
// whether there was one. An exception from a handler is logged with the object's name and the
// hook, and the remaining handlers still run.
template <class Handler, class Call>
bool Deliver(SceneObject* object, std::string_view hook, Call&& call) {
    if (!object) return false;
    std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) {
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error("Error in " + std::string(hook) + " of \"" + object->Name() + "\": " + error.what());
        }
    }
    return !handlers.empty();
}

// Delivers to the handling object found from `from` upwards and returns it (or null).
template <class Handler, class Call>
SceneObject* DeliverUpward(SceneObject* from, std::string_view hook, Call&& call) {
    SceneObject* target = HandlingObject<Handler>(from);
    Deliver<Handler>(target, hook, call);
    return target;
}

}  // namespace engine::gui
