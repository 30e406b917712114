#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Vec.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind;
    Vec2 position;  // screen pixels
};

// Key, axis and pointer state of the running engine for the current frame. Events are injected
// (by the platform layer, or by tests) between frames and applied in order at the start of the next
// frame: a key pressed and released in one gap reads as both pressed and released in that frame.
class Input {
public:
    // Held during the frame; pressed or released in this frame.
    static bool KeyHeld(KeyCode key);
    static bool KeyPressed(KeyCode key);
    static bool KeyReleased(KeyCode key);

    // "Horizontal" and "Vertical": the injected value plus the arrow and WASD keys, within [-1, 1].
    // "Mouse X" and "Mouse Y": the injected value plus the pointer's motion this frame × 0.1.
    // Another name throws std::invalid_argument.
    static float Axis(std::string_view name);

    static bool PointerHeld();
    static bool PointerPressed();
    static bool PointerReleased();
    static Vec2 PointerPosition();
    // Pointer events of this frame in order, for the UI event system.
    static const std::vector<PointerEvent>& PointerEvents();

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Sets an axis's injected value, kept until injected again.
    static void InjectAxis(std::string_view name, float value);
    static void InjectPointerDown(Vec2 position);
    static void InjectPointerUp(Vec2 position);
    static void InjectPointerMove(Vec2 position);

private:
    friend class Engine;
    struct KeyEvent {
        int key;
        bool down;
    };
    void BeginFrame();
    static Input& Current();
    static int Checked(KeyCode key);

    std::vector<bool> held_ = std::vector<bool>(kKeyCodeCount);
    std::vector<bool> pressed_ = std::vector<bool>(kKeyCodeCount);
    std::vector<bool> released_ = std::vector<bool>(kKeyCodeCount);
    std::vector<KeyEvent> pendingKeys_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<PointerEvent> pointerEvents_;
    std::unordered_map<std::string, float> injectedAxes_;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    Vec2 pointerPosition_;
    Vec2 pointerMotion_;
};

}  // namespace engine
