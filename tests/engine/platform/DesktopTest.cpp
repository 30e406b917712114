/*
 * Starts the desktop platform on engines built from command-line style settings and checks the
 * screen, window and audio output that result. WithSettings prepares the options, an Engine is
 * built from them, and Desktop::Start then reads the settings, so the engine has to exist first.
 * Both a requested headless run and a missing display must end with no window and a
 * NullAudioOutput.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/gui/Screen.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/NullAudioOutput.h"
#include "support/LogCapture.h"

using engine::gui::Screen;
using engine::platform::Desktop;

namespace {

engine::EngineOptions WithSettings(std::initializer_list<const char*> arguments) {
    engine::EngineOptions options;
    // A fake clock keeps these engines off real time.
    options.clock = std::make_unique<engine::FakeClock>();
    for (const char* argument : arguments) options.settings.SetFromArgument(argument);
    return options;
}

TEST(Desktop, HeadlessStartSetsTheScreenAndRecordsSound) {
    // The safe area is given as x,y,width,height, hence a y of 40 and a height of 320 below.
    engine::Engine engine(WithSettings({"screenSize=300x400", "safeArea=0,40,300,320"}));
    Desktop::Start("test", true);
    EXPECT_EQ(Desktop::GetWindow(), nullptr);
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 400);
    EXPECT_EQ(Screen::SafeArea().y, 40);
    EXPECT_EQ(Screen::SafeArea().height, 320);
    EXPECT_NE(dynamic_cast<engine::platform::NullAudioOutput*>(engine::platform::Audio::Output()), nullptr);
    EXPECT_THROW(Desktop::Start("test", true), std::logic_error) << "once per engine";
}

TEST(Desktop, ASettingThatCannotBeReadNamesItself) {
    engine::Engine engine(WithSettings({"safeArea=everything"}));
    try {
        Desktop::Start("test", true);
        FAIL() << "an unreadable safe area is taken";
    } catch (const engine::SettingsError& error) {
        // rfind with position 0 can match only at the start, so the result 0 means the message
        // begins with this text.
        EXPECT_EQ(std::string(error.what()).rfind("The setting \"safeArea\": A safe area is x,y,w,h", 0), 0u) << error.what();
    }
}

TEST(Desktop, WithoutADisplayTheGameRunsHeadless) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "No display: running headless"},
        {"no-such-driver", "No display: "},
    };
    for (const auto& [driver, message] : cases) {
        // The overrides stay in scope until the end of the pass, so they cover Desktop::Start
        // below. The second case names a video driver SDL does not have, and its message is
        // matched only up to the fixed prefix.
        platform_test::ScopedEnv display("DISPLAY", nullptr);
        platform_test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        platform_test::ScopedEnv video("SDL_VIDEODRIVER", driver);
        testing_support::LogCapture log;
        engine::Engine engine(WithSettings({}));
        // Passing false asks for a window, so the null window below comes from the fallback.
        Desktop::Start("test", false);
        EXPECT_EQ(Desktop::GetWindow(), nullptr) << message;
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_NE(dynamic_cast<engine::platform::NullAudioOutput*>(engine::platform::Audio::Output()), nullptr);
    }
}

}  // namespace
