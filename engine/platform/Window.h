#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Vec.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/render/FrameBuffer.h"

namespace engine::platform {

// A resizable desktop window that shows rendered frames, stretched over its area.
class Window {
public:
    // Opens the window; throws PlatformError when there is no display or SDL cannot make it.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Uint32 Id() const { return SDL_GetWindowID(window_); }
    // The area in window pixels.
    Vec2 Size() const;
    void Present(const render::FrameBuffer& frame);

private:
    SdlSubsystem video_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace engine::platform
