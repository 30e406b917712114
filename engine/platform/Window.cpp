/*
 * Opens an SDL window with a renderer and shows finished frames in it. Present copies a frame's
 * pixels into a streaming texture, which the renderer then draws over the whole window, so frame
 * and window may differ in size.
 */
#include "engine/platform/Window.h"

#include "engine/platform/PlatformError.h"

namespace engine::platform {

namespace {

[[noreturn]] void Fail(const char* what) { throw PlatformError(std::string(what) + ": " + SDL_GetError()); }

}  // namespace

Window::Window(const std::string& title, int width, int height) : video_(SDL_INIT_VIDEO, "No display") {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!window_) Fail("Cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // The destructor does not run when a constructor throws, so the window is destroyed here by
    // hand; video_ releases itself.
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        Fail("Cannot draw into the window");
    }
}

Window::~Window() {
    // The texture belongs to the renderer and the renderer to the window, hence this order; video_
    // is released after the body, when nothing needs SDL's video any more.
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Present(const render::FrameBuffer& frame) {
    // The texture is reused until the frame's size changes; resizing the window alone does not
    // replace it.
    if (!texture_ || textureWidth_ != frame.Width() || textureHeight_ != frame.Height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // The frame's bytes are R, G, B, A in memory order, rows from the top.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.Width(), frame.Height());
        if (!texture_) Fail("Cannot show a frame");
        textureWidth_ = frame.Width();
        textureHeight_ = frame.Height();
    }
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * static_cast<int>(sizeof(gui::Color32)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::platform
