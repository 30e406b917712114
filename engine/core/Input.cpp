/*
 * Collects injected key and pointer events in queues and applies them together in BeginFrame, so
 * key and pointer queries give the same answer throughout a frame. Held states last from frame to
 * frame, while presses, releases and pointer motion are worked out anew each time. Injected axis
 * values skip the queue: they apply at once and stay until replaced. The static functions work on
 * the running engine's input and throw when there is none.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Pointer motion in pixels to mouse-axis units.
constexpr float kMouseAxisPerPixel = 0.1f;
}  // namespace

Input& Input::Current() { return Engine::Current().input_; }

// Guards the indexing of the key arrays; valid codes run from 0 to kKeyCodeCount - 1.
int Input::Checked(KeyCode key) {
    const int code = static_cast<int>(key);
    if (code < 0 || code >= kKeyCodeCount) throw std::invalid_argument("No key has the number " + std::to_string(code));
    return code;
}

bool Input::KeyHeld(KeyCode key) { return Current().held_[Checked(key)]; }
bool Input::KeyPressed(KeyCode key) { return Current().pressed_[Checked(key)]; }
bool Input::KeyReleased(KeyCode key) { return Current().released_[Checked(key)]; }

float Input::Axis(std::string_view name) {
    const Input& input = Current();
    auto injected = [&] {
        auto found = input.injectedAxes_.find(std::string(name));
        return found == input.injectedAxes_.end() ? 0.0f : found->second;
    };
    // Two keys for one direction count once, and opposite directions cancel: D with the right
    // arrow gives 1, D with A gives 0.
    auto keys = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        auto held = [&](KeyCode k) { return input.held_[static_cast<int>(k)]; };
        return (held(plus) || held(plusAlt) ? 1.0f : 0.0f) - (held(minus) || held(minusAlt) ? 1.0f : 0.0f);
    };
    // An injected 0.5 with D held sums to 1.5 and is cut to 1.
    if (name == "Horizontal")
        return std::clamp(injected() + keys(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A), -1.0f, 1.0f);
    if (name == "Vertical")
        return std::clamp(injected() + keys(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S), -1.0f, 1.0f);
    // Mouse axes are not clamped: 30 pixels of motion give about 3.
    if (name == "Mouse X") return injected() + input.pointerMotion_.x * kMouseAxisPerPixel;
    if (name == "Mouse Y") return injected() + input.pointerMotion_.y * kMouseAxisPerPixel;
    throw std::invalid_argument("Input axis \"" + std::string(name) + "\" is not set up");
}

bool Input::PointerHeld() { return Current().pointerHeld_; }
bool Input::PointerPressed() { return Current().pointerPressed_; }
bool Input::PointerReleased() { return Current().pointerReleased_; }
Vec2 Input::PointerPosition() { return Current().pointerPosition_; }
// The list behind this reference is replaced by the next BeginFrame.
const std::vector<PointerEvent>& Input::PointerEvents() { return Current().pointerEvents_; }

void Input::InjectKeyDown(KeyCode key) { Current().pendingKeys_.push_back({Checked(key), true}); }
void Input::InjectKeyUp(KeyCode key) { Current().pendingKeys_.push_back({Checked(key), false}); }

void Input::InjectAxis(std::string_view name, float value) {
    // The names must stay in step with those Axis accepts.
    if (name != "Horizontal" && name != "Vertical" && name != "Mouse X" && name != "Mouse Y")
        throw std::invalid_argument("Input axis \"" + std::string(name) + "\" is not set up");
    Current().injectedAxes_[std::string(name)] = value;
}

void Input::InjectPointerDown(Vec2 position) { Current().pendingPointer_.push_back({PointerEvent::Kind::Down, position}); }
void Input::InjectPointerUp(Vec2 position) { Current().pendingPointer_.push_back({PointerEvent::Kind::Up, position}); }
void Input::InjectPointerMove(Vec2 position) { Current().pendingPointer_.push_back({PointerEvent::Kind::Move, position}); }

void Input::BeginFrame() {
    std::fill(pressed_.begin(), pressed_.end(), false);
    std::fill(released_.begin(), released_.end(), false);
    for (const KeyEvent& event : pendingKeys_) {
        if (event.down) {
            // Only a change from up to down is a press, so a repeated down for a held key adds
            // none. A down and an up in the same batch leave the key both pressed and released,
            // but not held.
            if (!held_[event.key]) pressed_[event.key] = true;
            held_[event.key] = true;
        } else {
            if (held_[event.key]) released_[event.key] = true;
            held_[event.key] = false;
        }
    }
    pendingKeys_.clear();

    pointerPressed_ = pointerReleased_ = false;
    pointerMotion_ = {};
    pointerEvents_ = std::move(pendingPointer_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
    // events are queued.
    pendingPointer_.clear();
    for (const PointerEvent& event : pointerEvents_) {
        // Sums the steps between successive events, whatever their kind. From x = 0, events at 10
        // and then 30 add 10 and 20, for a motion of 30.
        pointerMotion_ = pointerMotion_ + (event.position - pointerPosition_);
        pointerPosition_ = event.position;
        if (event.kind == PointerEvent::Kind::Down) {
            pointerPressed_ = pointerHeld_ = true;
        } else if (event.kind == PointerEvent::Kind::Up) {
            pointerReleased_ = true;
            pointerHeld_ = false;
        }
    }
}

}  // namespace engine
