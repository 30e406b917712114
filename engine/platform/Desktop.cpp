/*
 * Brings up the window, input events and sound for one engine, and falls back to a headless or
 * silent run when SDL cannot supply them. Start applies the screen settings first, then tries the
 * window, and the result decides whether a sound device is tried at all. The window and its events
 * live in one file-wide state, which the Poll and Render frame hooks read and ResetDesktop
 * empties.
 */
#include "engine/platform/Desktop.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Screen.h"
#include "engine/platform/Audio.h"
#include "engine/platform/AudioAssets.h"
#include "engine/platform/NullAudioOutput.h"
#include "engine/platform/PlatformError.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/ScreenFrame.h"

namespace engine::platform {

namespace {

struct DesktopState {
    bool started = false;
    std::unique_ptr<Window> window;
    std::optional<WindowEvents> events;
};
DesktopState state;

void ResetDesktop() {
    // The events were built on the window, so they go first.
    state.events.reset();
    state.window.reset();
    state.started = false;
}
StaticReset resetDesktop{&ResetDesktop};

// A variable that is set but empty counts as not set.
bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL would wait for an X server that is not there; a chosen video driver is left to SDL to try.
bool DisplayExpected() { return HasEnv("SDL_VIDEODRIVER") || HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY"); }

bool OpenWindow(const std::string& title) {
    if (!DisplayExpected()) {
        Log::Info("No display: running headless");
        return false;
    }
    try {
        state.window = std::make_unique<Window>(title, gui::Screen::Width(), gui::Screen::Height());
    } catch (const PlatformError& error) {
        Log::Info(std::string(error.what()) + ": running headless");
        return false;
    }
    // The window manager may not grant the whole size asked for.
    const Vec2 size = state.window->Size();
    // Asked for 540x960 but granted 540x900, Screen holds 540x900 from here on.
    gui::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    state.events.emplace(*state.window);
    render::ScreenFrame::Enable();
    Engine& engine = Engine::Current();
    engine.AddFrameHook(FramePhase::Poll, [] {
        // The hook looks the state up on each call instead of capturing it, so after a reset it
        // does nothing.
        if (state.events) state.events->Poll();
    });
    // Added after the screen frame's own hook, so it shows the frame just drawn.
    engine.AddFrameHook(FramePhase::Render, [] {
        if (state.window) state.window->Present(render::ScreenFrame::Last());
    });
    return true;
}

std::unique_ptr<AudioOutput> OpenSound(bool withDevice) {
    if (withDevice) {
        try {
            return std::make_unique<SdlAudioOutput>();
        } catch (const PlatformError& error) {
            Log::Info(std::string(error.what()) + ": playing no sound");
        }
    }
    // Passing false means no samples are wanted: sounds still begin and end on time, but nothing
    // is mixed.
    return std::make_unique<NullAudioOutput>(false);
}

}  // namespace

void Desktop::Start(const std::string& title, bool headless) {
    if (state.started) throw std::logic_error("The desktop is started once per engine");
    ScreenSettings::Apply();
    // Set only after Apply, so a setting that throws leaves the desktop unstarted and Start may be
    // called again.
    state.started = true;
    AudioAssets::Register();
    const bool windowed = !headless && OpenWindow(title);
    Audio::Start(OpenSound(windowed));
}

Window* Desktop::GetWindow() { return state.window.get(); }

}  // namespace engine::platform
