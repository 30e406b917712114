#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"

namespace VUI {

// Binds a screen's handler to the button on one of its template's objects, at the screen's creation.
// A template whose object is missing or has no button is a content fault: std::invalid_argument
// names the screen type and the field.
template <class Screen>
engine::gui::Button& ButtonOf(const engine::Handle<engine::SceneObject>& object, std::string_view field) {
    engine::gui::Button* button = object ? object->GetComponent<engine::gui::Button>() : nullptr;
    if (!button)
        throw std::invalid_argument(engine::TypeNames::Of<Screen>() + ": " + std::string(field) +
                                    " has no button");
    return *button;
}

template <class Screen>
void BindButton(Screen* screen, const engine::Handle<engine::SceneObject>& object, std::string_view field,
                void (Screen::*handler)()) {
    ButtonOf<Screen>(object, field).Clicked().Add(engine::Delegate<void()>(screen, handler));
}

// The same for an action of the screen's (a handler with its argument bound).
template <class Screen>
void BindButton(Screen* screen, const engine::Handle<engine::SceneObject>& object, std::string_view field,
                std::function<void()> action) {
    ButtonOf<Screen>(object, field).Clicked().Add(engine::Delegate<void()>::FromCallable(std::move(action), screen));
}

}  // namespace VUI
