/*
 * Checks KeyMap::Find against a table of SDL key codes and the KeyCode expected for each, with an
 * empty optional where the key has no counterpart. SDL itself is not started, as the lookup takes
 * a plain key code.
 */
#include <optional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyMap.h"

using engine::KeyCode;
using engine::platform::KeyMap;

namespace {

TEST(KeyMap, SdlKeysTakeTheNumbersTheGameUses) {
    struct Case {
        SDL_Keycode key;
        std::optional<KeyCode> code;
    };
    // Two SDL keys may share one code, as Escape and the back key do, so the mapping cannot be
    // reversed. Codes such as KeyCode(256) are written as numbers to pin the value itself.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},                     // letters: lower-case ASCII
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},          // a device's back key
        {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_KP_0, KeyCode(256)},
        {SDLK_KP_ENTER, KeyCode(271)},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F15, KeyCode(296)},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_MENU, KeyCode::Menu},
        {SDLK_APPLICATION, KeyCode::Menu},
        {SDLK_LGUI, std::nullopt},                // no number in the game
        {SDLK_VOLUMEUP, std::nullopt},
        {SDLK_UNKNOWN, std::nullopt},
    };
    // Comparing optionals fails both on a wrong code and on a key that is mapped when it should
    // not be; the SDL name tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(KeyMap::Find(c.key), c.code) << SDL_GetKeyName(c.key);
}

}  // namespace
