#pragma once

#include <string>

namespace engine::platform {

class Window;

// What the player sees, touches and hears on a desktop. Start sets the screen's size and safe area
// from the settings, registers the sound loader and then, unless headless or without a display,
// opens a window that shows every frame and feeds the engine its events, and plays sound on the
// default sound device. Headless, or with no display or no sound device, sound goes to a
// NullAudioOutput. Everything closes when the engine is torn down.
class Desktop {
public:
    // Once per engine, before its first frame; the window bears the title. Throws SettingsError for
    // a screen setting that cannot be read, std::logic_error when already started.
    static void Start(const std::string& title, bool headless);
    // The open window, or null when headless.
    static Window* GetWindow();
};

}  // namespace engine::platform
