#pragma once

namespace engine {

// Key numbers as the game's data and code use them. Letters are their lower-case ASCII codes
// (KeyCode('a')); any other number up to 511 is a valid key too (KeyCode(10)).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
    Mouse0 = 323,
    JoystickButton0 = 330,
    JoystickButton1 = 331,
    JoystickButton11 = 341,
};

inline constexpr int kKeyCodeCount = 512;

}  // namespace engine
