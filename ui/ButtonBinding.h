#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
void BindButton(Screen* screen, const engine::Handle<engine::SceneObject>& object, std::string_view field,
                void (Screen::*handler)()) {
    engine::gui::Button* button = object ? object->GetComponent<engine::gui::Button>() : nullptr;
    if (!button)
        throw std::invalid_argument(engine::TypeNames::Of<Screen>() + ": " + std::string(field) +
                                    " has no button");
    button->Clicked().Add(engine::Delegate<void()>(screen, handler));
}

}  // namespace VUI
