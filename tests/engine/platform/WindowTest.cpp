/*
 * Drives the engine through a real SDL window: events go into SDL's queue, a frame of the runner
 * takes them out, and the tests look at what the input state, the gui and the window's own pixels
 * make of them. Pushing an event changes nothing by itself, so its effect is checked after a frame
 * has run. Positions need care, since window rows count down from the top while screen points
 * count up from the bottom.
 */
#include <cstring>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "../gui/GuiTest.h"
#include "ScopedEnv.h"
#include "engine/core/Input.h"
#include "engine/gui/Button.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Image.h"
#include "engine/gui/TextInput.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/SdlAudioOutput.h"
#include "engine/platform/Window.h"

using engine::Input;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vec2;
using engine::gui::Screen;
using engine::platform::Desktop;

namespace {

// A window of SDL's dummy video driver (nothing on screen, everything else real), sound on its
// dummy audio driver, and an event system; events are pushed into SDL's queue as a desktop would.
class WindowTest : public gui_test::GuiTest {
protected:
    // The members below are initialised before this body runs, so the dummy drivers are already in
    // the environment when the desktop starts.
    WindowTest() {
        Desktop::Start("test", false);
        SceneObject::Create("events")->AddComponent<engine::gui::EventSystem>();
    }

    engine::platform::Window& GetWindow() const { return *Desktop::GetWindow(); }
    SDL_Window* SdlWindow() const { return SDL_GetWindowFromID(GetWindow().Id()); }

    // A 200 x 100 button, 400 canvas units above the middle, that counts its clicks.
    engine::gui::Image& MakeButton(engine::gui::Canvas& canvas) {
        engine::gui::LayoutRect& rect = MakeRect("button", &canvas.Owner(), {200, 100});
        rect.SetAnchoredPosition({0, 400});
        auto* image = rect.Owner().AddComponent<engine::gui::Image>();
        rect.Owner().AddComponent<engine::gui::Button>()->Clicked().Add([this] { ++clicks_; });
        return *image;
    }

    void PushMouse(Uint32 type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = GetWindow().Id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // The press and the release both wait in the queue for one frame, so a whole click has to be
    // worked out from events of the same frame.
    void Click(int x, int y) {
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        runner_.Frames(1);
    }
    // SDL gives finger positions as fractions of the window, not pixels: 0.5 across a window 540
    // wide is x 270, and 190 / 960 is row 190.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) const {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void PushKey(Uint32 type, SDL_Keycode key) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = GetWindow().Id();
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    platform_test::ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    platform_test::ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    int clicks_ = 0;
};

TEST_F(WindowTest, OpensAtTheScreenSizeWithSoundOnTheDevice) {
    ASSERT_NE(Desktop::GetWindow(), nullptr);
    EXPECT_EQ(GetWindow().Size(), (Vec2{540, 960}));
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_NE(dynamic_cast<engine::platform::SdlAudioOutput*>(engine::platform::Audio::Output()), nullptr);
}

TEST_F(WindowTest, PointerEventsLandOnScreenPointsUnderAScaledCanvas) {
    engine::gui::Canvas& canvas = MakeCanvas("canvas");
    MakeButton(canvas);
    runner_.Frames(1);
    // The clicks below rest on this scale of about 0.72, so the test stops here if it is off. The
    // button is then 144 x 72 pixels, with its middle at 480 + 288 = 768 from the bottom.
    ASSERT_NEAR(canvas.ScaleFactor(), 960.0f / 1334, 1e-4f);

    // The button's middle is 400 x 0.72 pixels above the screen's: row 959 - 768 of the window.
    Click(270, 190);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{270, 769})) << "the window's rows run down, the screen's up";
    Click(270, 770);
    EXPECT_EQ(clicks_, 1) << "where the button would be if the rows were not turned";

    // One finger leads; a second one meanwhile is not heard.
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 190.0f / 960);
    // Finger 8 is at row 864, away from the button. If its release counted, finger 7's press would
    // end there and give no click.
    PushFinger(SDL_FINGERDOWN, 8, 0.5f, 0.9f);
    PushFinger(SDL_FINGERUP, 8, 0.5f, 0.9f);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 190.0f / 960);
    runner_.Frames(1);
    EXPECT_EQ(clicks_, 2);

    // A larger window is a larger screen, and the canvas scales up with it.
    SDL_SetWindowSize(SdlWindow(), 1080, 1920);
    runner_.Frames(1);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    // The scale is now 1920 / 1334, about 1.44, which puts the button's middle at 960 + 576 =
    // 1536. Row 380 is 1919 - 380 = 1539 from the bottom, still on the button.
    Click(540, 380);
    EXPECT_EQ(clicks_, 3);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 1539}));
}

TEST_F(WindowTest, TheWindowShowsTheFrameTopRowFirst) {
    MakeButton(MakeCanvas("canvas")).SetColor({1, 0, 0, 1});
    runner_.Frames(1);
    SDL_Surface* shown = SDL_GetWindowSurface(SdlWindow());
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    auto pixel = [shown](int x, int y) {
        Uint32 value = 0;
        // The pitch is the length of a row in bytes and may include padding, so the row offset
        // can't be worked out from the width. Copying the bytes avoids an unaligned read and stays
        // within the one pixel.
        std::memcpy(&value, static_cast<const Uint8*>(shown->pixels) + y * shown->pitch + x * shown->format->BytesPerPixel,
                    shown->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, shown->format, &r, &g, &b);
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    };
    EXPECT_EQ(pixel(270, 190), "255,0,0");
    EXPECT_EQ(pixel(270, 770), "0,0,0");
}

TEST_F(WindowTest, KeysAndTypedTextReachTheGameAndClosingQuits) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_UP);
    PushKey(SDL_KEYDOWN, SDLK_LGUI);  // no number in the game: not heard
    runner_.Frames(1);
    EXPECT_TRUE(Input::KeyPressed(KeyCode::Escape));
    EXPECT_TRUE(Input::KeyHeld(KeyCode::UpArrow));
    PushKey(SDL_KEYUP, SDLK_UP);
    runner_.Frames(1);
    EXPECT_TRUE(Input::KeyReleased(KeyCode::UpArrow));

    engine::gui::LayoutRect& field = MakeRect("field", &MakeCanvas("canvas").Owner(), {300, 60});
    field.Owner().AddComponent<engine::gui::Image>();
    auto* input = field.Owner().AddComponent<engine::gui::TextInput>();
    engine::gui::EventSystem::Current()->SetSelected(&field.Owner());
    input->BeginEditing();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The é takes two bytes in UTF-8, so the backspace below has to remove a whole character, not
    // one byte, to leave "h".
    std::strcpy(typed.text.text, "hé");
    SDL_PushEvent(&typed);
    runner_.Frames(1);
    EXPECT_EQ(input->Content(), "hé");
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    runner_.Frames(1);
    EXPECT_EQ(input->Content(), "h");

    // Closing comes as a window event that names this window, not as SDL_QUIT, and the engine must
    // have quit by the end of that frame.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = GetWindow().Id();
    SDL_PushEvent(&close);
    runner_.Frames(1);
    EXPECT_TRUE(engine_.HasQuit());
}

}  // namespace
