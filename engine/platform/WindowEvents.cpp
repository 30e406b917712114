/*
 * Drains SDL's event queue and passes each event on by its type. Mouse and finger positions go
 * through ToScreen and end up as one pointer in Input; keys are translated by KeyMap, and typed
 * text goes straight to the selected text input. The only state kept between events is the finger
 * that currently leads the pointer.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Screen.h"
#include "engine/gui/TextInput.h"
#include "engine/platform/KeyMap.h"
#include "engine/platform/Window.h"

namespace engine::platform {

namespace {

void HandleKey(const SDL_KeyboardEvent& key) {
    // The system repeats a held key; dropping the repeats leaves one key down for each press.
    if (key.repeat) return;
    std::optional<KeyCode> code = KeyMap::Find(key.keysym.sym);
    if (!code) return;
    if (key.type == SDL_KEYDOWN) {
        Input::InjectKeyDown(*code);
    } else {
        Input::InjectKeyUp(*code);
    }
}

void HandleText(const char* text) {
    gui::EventSystem* events = gui::EventSystem::Current();
    SceneObject* selected = events ? events->Selected() : nullptr;
    // Text is dropped when there is no event system, nothing is selected or the selected object
    // has no TextInput.
    if (gui::TextInput* input = selected ? selected->GetComponent<gui::TextInput>() : nullptr) input->InsertText(text);
}

}  // namespace

void WindowEvents::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::Current().Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers; SDL's mouse copies of them are left out.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::InjectPointerMove(ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: HandleText(event.text.text); break;
        default: break;
    }
}

void WindowEvents::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    // SDL also reports touches as mouse buttons; passing those on would press the pointer twice,
    // as HandleFinger already does it.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 at = ToScreen({static_cast<float>(button.x), static_cast<float>(button.y)});
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        Input::InjectPointerDown(at);
    } else {
        Input::InjectPointerUp(at);
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // One pointer: the first finger down leads until it lifts; other fingers are not heard.
    if (finger.type == SDL_FINGERDOWN && !finger_) finger_ = finger.fingerId;
    // A second finger stops here. If it stays down after the first lifts, it still does not lead,
    // because only a new finger down fills finger_.
    if (!finger_ || *finger_ != finger.fingerId) return;
    const Vec2 size = window_.Size();
    // SDL gives finger positions as fractions of the window, while ToScreen expects window pixels:
    // 0.5 in a window 800 wide is 400.
    const Vec2 at = ToScreen({finger.x * size.x, finger.y * size.y});
    if (finger.type == SDL_FINGERDOWN) {
        Input::InjectPointerDown(at);
    } else if (finger.type == SDL_FINGERUP) {
        Input::InjectPointerUp(at);
        finger_.reset();
    } else {
        Input::InjectPointerMove(at);
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& window) {
    // SDL reports events for each window of the process, so those of others are passed over.
    if (window.windowID != window_.Id()) return;
    if (window.event == SDL_WINDOWEVENT_CLOSE) Engine::Current().Quit();
    // data1 and data2 are the new width and height; a size with a zero side is ignored and the
    // screen keeps its last one.
    if (window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window.data1 > 0 && window.data2 > 0)
        gui::Screen::SetSize(window.data1, window.data2);
}

// With an 800x600 window and a 1600x1200 screen, pixel (400, 0) becomes (800, 1198), and the
// bottom row, 599, becomes 0.
Vec2 WindowEvents::ToScreen(Vec2 pixel) const {
    const Vec2 size = window_.Size();
    if (!(size.x > 0 && size.y > 0)) return pixel;  // a minimised window
    const float width = static_cast<float>(gui::Screen::Width());
    const float height = static_cast<float>(gui::Screen::Height());
    // Pixel rows run down from the top; screen points run up from the bottom, row 0 being the top.
    return {pixel.x * width / size.x, (size.y - 1 - pixel.y) * height / size.y};
}

}  // namespace engine::platform

