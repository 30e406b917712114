#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/gui/Screen.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/NullAudioOutput.h"
#include "engine/platform/ScreenSettings.h"
#include "support/LogCapture.h"

using engine::gui::Rect;
using engine::gui::Screen;
using engine::platform::Desktop;
using engine::platform::ScreenSettings;

namespace {

engine::EngineOptions WithSettings(std::initializer_list<const char*> arguments) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    for (const char* argument : arguments) options.settings.SetFromArgument(argument);
    return options;
}

TEST(ScreenSettings, SizesAndSafeAreasAreReadStrictly) {
    const std::pair<const char*, bool> sizes[] = {
        {"540x960", true}, {"1x16384", true}, {"0x960", false},    {"540x16385", false}, {"540", false},
        {"540x", false},   {"x960", false},   {"540x960x2", false}, {"540X960", false},   {" 540x960", false},
        {"54.0x960", false}, {"-540x960", false}, {"", false},
    };
    for (const auto& [text, good] : sizes) {
        if (good) {
            EXPECT_NO_THROW(ScreenSettings::ParseSize(text)) << text;
        } else {
            EXPECT_THROW(ScreenSettings::ParseSize(text), std::invalid_argument) << text;
        }
    }
    EXPECT_EQ(ScreenSettings::ParseSize("1080x1920").width, 1080);
    EXPECT_EQ(ScreenSettings::ParseSize("1080x1920").height, 1920);

    const std::pair<const char*, bool> areas[] = {
        {"0,0,540,900", true}, {"-10,20.5,560,0", true}, {"0,0,540", false},   {"0,0,540,900,1", false},
        {"0,0,-1,900", false}, {"0,0,540,inf", false},   {"0,0,540,nan", false}, {"0, 0,540,900", false},
        {"a,0,540,900", false}, {"", false},
    };
    for (const auto& [text, good] : areas) {
        if (good) {
            EXPECT_NO_THROW(ScreenSettings::ParseSafeArea(text)) << text;
        } else {
            EXPECT_THROW(ScreenSettings::ParseSafeArea(text), std::invalid_argument) << text;
        }
    }
    const Rect area = ScreenSettings::ParseSafeArea("-10,20.5,560,0");
    EXPECT_EQ(area.x, -10);
    EXPECT_EQ(area.y, 20.5f);
    EXPECT_EQ(area.width, 560);
    EXPECT_EQ(area.height, 0);
}

TEST(ScreenSettings, HeadlessStartSetsTheScreenAndRecordsSound) {
    engine::Engine engine(WithSettings({"screenSize=300x400", "safeArea=0,40,300,320"}));
    Desktop::Start(true);
    EXPECT_EQ(Desktop::GetWindow(), nullptr);
    EXPECT_EQ(Screen::Width(), 300);
    EXPECT_EQ(Screen::Height(), 400);
    EXPECT_EQ(Screen::SafeArea().y, 40);
    EXPECT_EQ(Screen::SafeArea().height, 320);
    EXPECT_NE(dynamic_cast<engine::platform::NullAudioOutput*>(engine::platform::Audio::Output()), nullptr);
}

TEST(ScreenSettings, ASettingThatCannotBeReadNamesItself) {
    engine::Engine engine(WithSettings({"safeArea=everything"}));
    try {
        Desktop::Start(true);
        FAIL() << "an unreadable safe area is taken";
    } catch (const engine::SettingsError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("The setting \"safeArea\": A safe area is x,y,w,h", 0), 0u) << error.what();
    }
}

TEST(ScreenSettings, WithoutADisplayTheGameRunsHeadless) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "No display: running headless"},
        {"no-such-driver", "No display: "},
    };
    for (const auto& [driver, message] : cases) {
        platform_test::ScopedEnv display("DISPLAY", nullptr);
        platform_test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        platform_test::ScopedEnv video("SDL_VIDEODRIVER", driver);
        testing_support::LogCapture log;
        engine::Engine engine(WithSettings({}));
        Desktop::Start(false);
        EXPECT_EQ(Desktop::GetWindow(), nullptr) << message;
        EXPECT_TRUE(log.Contains(message)) << message;
        EXPECT_NE(dynamic_cast<engine::platform::NullAudioOutput*>(engine::platform::Audio::Output()), nullptr);
    }
}

}  // namespace
