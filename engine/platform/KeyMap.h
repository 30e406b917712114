#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/KeyCode.h"

namespace engine::platform {

// SDL's keys as the game's key numbers: characters keep their (lower-case) ASCII codes; keypad,
// arrows, editing keys, function keys, locks and modifiers take the numbers the game's data uses
// for them; the device back key is Escape.
class KeyMap {
public:
    // The game's number for the key, or nothing for a key it has no number for.
    static std::optional<KeyCode> Find(SDL_Keycode key);
};

}  // namespace engine::platform
