#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/Vec.h"

namespace engine::platform {

class Window;

// Turns the window's events into the engine's: the left mouse button and the first finger on a
// touch screen become the pointer (in screen points, origin at the bottom-left, over the screen's
// current size however large the window is drawn), keys go to Input under the game's key numbers,
// typed text to the text input being edited, a new window size becomes the screen's size, and
// closing the window quits.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : window_(window) {}

    // Handles every event waiting.
    void Poll();
    void Handle(const SDL_Event& event);

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleWindow(const SDL_WindowEvent& window);
    // Window pixels to screen points.
    Vec2 ToScreen(Vec2 pixel) const;

    const Window& window_;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::platform
