/*
 * Polls groups of keys once per frame and raises the matching navigation events. The static tests
 * hold no state; delayTime, used by OnUpdate alone, limits how often a press release is accepted.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Time.h"

namespace ZOdirid::Focus {
namespace {

using engine::Input;
using engine::KeyCode;

const std::initializer_list<KeyCode> kPressKeys{KeyCode::Return, KeyCode::JoystickButton0, KeyCode(10)};
const std::initializer_list<KeyCode> kBackKeys{KeyCode::Escape, KeyCode::Pause, KeyCode::JoystickButton11,
                                               KeyCode::JoystickButton1};
const std::initializer_list<KeyCode> kMenuKeys{KeyCode::Menu, KeyCode::RightControl};

bool AnyPressed(std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::KeyPressed(key); });
}

bool AnyReleased(std::initializer_list<KeyCode> keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode key) { return Input::KeyReleased(key); });
}

}  // namespace

bool FocusInputListener::IsLeftArrow() { return Input::KeyReleased(KeyCode::LeftArrow); }
bool FocusInputListener::IsRightArrow() { return Input::KeyReleased(KeyCode::RightArrow); }
bool FocusInputListener::IsUpArrow() { return Input::KeyReleased(KeyCode::UpArrow); }
bool FocusInputListener::IsDownArrow() { return Input::KeyReleased(KeyCode::DownArrow); }
bool FocusInputListener::IsPointerDown() { return AnyPressed(kPressKeys); }
bool FocusInputListener::IsPointerUp() { return AnyReleased(kPressKeys); }
bool FocusInputListener::IsBackDown() { return AnyPressed(kBackKeys); }
bool FocusInputListener::IsBackUp() { return AnyReleased(kBackKeys); }
bool FocusInputListener::IsMenuUp() { return AnyReleased(kMenuKeys); }
bool FocusInputListener::IsHomeUp() { return Input::KeyReleased(KeyCode::Home); }

void FocusInputListener::OnUpdate() {
    delayTime = std::min(delayTime + engine::Time::UnscaledDeltaTime(), PointerDownDelay);
    // Separate tests rather than an else chain: right and up released in the same frame raise both
    // events, right first.
    if (IsRightArrow()) OnRight();
    if (IsUpArrow()) OnUp();
    if (IsLeftArrow()) OnLeft();
    if (IsDownArrow()) OnDown();
    // Presses pass without the limit, so the release below must raise one of its two events in
    // either case.
    if (IsPointerDown()) OnPointerDown();
    if (IsPointerUp()) {
        // After an accepted release, one at 0.1 s is skipped. Skipping leaves delayTime running,
        // so another at 0.35 s is accepted.
        if (delayTime >= PointerDownDelay) {
            // Cleared before the handlers run, so the window starts even if one of them throws.
            delayTime = 0;
            OnPointerUp();
        } else {
            OnPointerUpSkipped();
        }
    }
    if (IsBackDown()) OnBackDown();
    if (IsBackUp()) OnBackUp();
    if (IsMenuUp()) OnMenu();
    if (IsHomeUp()) OnHome();
}

}  // namespace ZOdirid::Focus
