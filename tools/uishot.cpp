// Renders one screen template or one scene to a PNG file, at a chosen screen size and safe area:
//
//   uishot (--template PATH | --scene NAME) [--level ID] [--size WxH] [--safe-area X,Y,W,H] [--frames N]
//          [--assets DIR] --out FILE
//
// A template ("UI/MainBoard") is placed on a screen canvas of the reference resolution, over a grey
// checker so that what it leaves clear or dims shows; a toast template shows a sample message. A
// scene is loaded by name ("Boot" or any layout file under Scenes/). "Lobby" is entered through the
// boot, as a returning player (tutorial finished) sees it. With --level (only with the scene
// "Restaurant") the game boots the same way and enters that level of the level tables. N frames run (default 1) at 60 frames a second before the picture is taken.
// Saves go to a temporary directory that is removed
// afterwards. Exits with 2 for a bad command line, 1 when the template, scene or file fails.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameScenes.h"
#include "app/LevelEntry.h"
#include "data/localization/LocalizedUtil.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Screen.h"
#include "engine/io/TempDir.h"
#include "engine/layout/LayoutScenes.h"
#include "engine/layout/Template.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Png.h"
#include "engine/render/SceneRenderer.h"
#include "engine/res/BuiltinResources.h"
#include "lobby/UI/CommonTip.h"
#include "progress/GlobalData.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;
constexpr int kMaxSide = engine::render::Png::kMaxSide;
// Frames the boot may take to reach the level scene.
constexpr int kBootFrames = 30;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr const char* kUsage =
    "usage: uishot (--template PATH | --scene NAME) [--level ID] [--size WxH] [--safe-area X,Y,W,H] [--frames N] "
    "[--assets DIR] --out FILE\n";

struct Options {
    bool help = false;
    std::string templatePath;
    std::string scene;
    std::optional<int> level;
    int width = 750;
    int height = 1334;
    std::optional<engine::gui::Rect> safeArea;
    int frames = 1;
    std::optional<std::filesystem::path> assetsDir;
    std::filesystem::path out;
};

template <class T>
T Number(std::string_view text, std::string_view option) {
    T value{};
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || ptr != text.data() + text.size())
        throw UsageError(std::string(option) + " cannot read \"" + std::string(text) + "\"");
    return value;
}

// A screen setting's value read by its parser; a value it refuses is a usage error naming the option.
template <class Parser>
auto ScreenValue(const std::string& text, const std::string& option, Parser parse) {
    try {
        return parse(text);
    } catch (const std::invalid_argument&) {
        throw UsageError(option + " cannot read \"" + text + "\"");
    }
}

Options Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--help") {
            options.help = true;
            return options;
        } else if (option == "--template") {
            options.templatePath = value();
        } else if (option == "--scene") {
            options.scene = value();
        } else if (option == "--level") {
            options.level = Number<int>(value(), option);
        } else if (option == "--size") {
            const engine::platform::ScreenSize size = ScreenValue(value(), option, &engine::platform::ScreenSettings::ParseSize);
            if (size.width > kMaxSide || size.height > kMaxSide)
                throw UsageError("--size needs sides from 1 to " + std::to_string(kMaxSide));
            options.width = size.width;
            options.height = size.height;
        } else if (option == "--safe-area") {
            options.safeArea = ScreenValue(value(), option, &engine::platform::ScreenSettings::ParseSafeArea);
        } else if (option == "--frames") {
            options.frames = Number<int>(value(), option);
            if (options.frames < 0) throw UsageError("--frames needs a whole number of at least 0");
        } else if (option == "--assets") {
            options.assetsDir = value();
        } else if (option == "--out") {
            options.out = value();
        } else {
            throw UsageError("Unknown option \"" + option + "\"");
        }
    }
    if (options.templatePath.empty() == options.scene.empty()) throw UsageError("Give one of --template and --scene");
    if (options.out.empty()) throw UsageError("--out needs a file");
    if (options.level && options.scene != fourkitchens::kRestaurantScene)
        throw UsageError("--level goes with --scene Restaurant");
    return options;
}

// A screen canvas of the reference resolution holding an instance of the template.
void ShowTemplate(const std::string& path) {
    auto blueprint = engine::res::BuiltinResources::Load<engine::layout::Template>(path);
    if (!blueprint) throw std::runtime_error("There is no template \"" + path + "\"");
    // Texts are looked up as the boot scene's language component has them, before the first frame.
    engine::SceneObject::Create("ModLocalization")->AddComponent<ModLocalization>();
    engine::SceneObject* root = engine::SceneObject::Create("UiShot");
    root->AddComponent<engine::gui::Canvas>();
    blueprint->Instantiate(root);
}

// A toast starts faded out with no text: show it as a player sees one.
void ShowSampleToast() {
    UI::CommonTip* tip = UI::CommonTip::Ins().Get();
    if (!tip) return;
    if (engine::gui::Text* content = tip->Content.Get()) content->SetContent(LocalizedUtil::T("Successful_purchase_of_props"));
    if (engine::gui::CanvasGroup* group = tip->CanvasGroup.Get()) group->SetAlpha(1);
}

// Squares of two greys, as image editors show transparency.
void PaintChecker(engine::render::FrameBuffer& frame) {
    constexpr int kSquare = 16;
    for (int y = 0; y < frame.Height(); ++y) {
        engine::gui::Color32* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            const bool light = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            const std::uint8_t grey = light ? 204 : 153;
            row[x] = {grey, grey, grey, 255};
        }
    }
}

// Boots the game as a returning player's, with the tutorial finished, and runs frames until `sceneName`
// is up: the lobby and the levels show their texts and data only after the boot.
void BootInto(engine::Engine& engine, std::string_view sceneName) {
    engine::SceneManager::SceneLoaded().Add([](engine::Scene& scene, engine::LoadMode) {
        if (scene.Name() == fourkitchens::kLobbyScene && GlobalData::Ins()) GlobalData::Ins()->IsFinishGuidance(true);
    });
    engine.LoadSceneNow(fourkitchens::kBootScene);
    engine::HeadlessRunner runner(engine);
    for (int frame = 0; frame < kBootFrames && engine::SceneManager::ActiveScene().Name() != sceneName; ++frame)
        runner.Frames(1);
    // The scene's set-up runs before its first frame.
    runner.Frames(1);
}

void ShowLevel(engine::Engine& engine, int levelId) {
    if (!fourkitchens::LevelEntry::Exists(levelId)) throw std::runtime_error(fourkitchens::LevelEntry::UnknownLevel(levelId));
    fourkitchens::LevelEntry::EnterAfterBoot(levelId);
    BootInto(engine, fourkitchens::kRestaurantScene);
}

void ShowScene(engine::Engine& engine, const std::string& name) {
    if (name == fourkitchens::kLobbyScene) {
        BootInto(engine, name);
        return;
    }
    if (!engine::SceneManager::IsRegistered(name)) engine::layout::LayoutScenes::Register(name);
    engine.LoadSceneNow(name);
}

int Shoot(const Options& options) {
    // The saves of the run go to a scratch directory, removed afterwards.
    const engine::io::TempDir saves("uishot");
    engine::EngineOptions engineOptions;
    engineOptions.clock = std::make_unique<engine::FakeClock>();
    engineOptions.dataDir = saves.Path();
    if (options.assetsDir) engineOptions.assetsDir = *options.assetsDir;
    engine::Engine engine(std::move(engineOptions));
    engine::gui::Screen::SetSize(options.width, options.height);
    if (options.safeArea) engine::gui::Screen::SetSafeArea(*options.safeArea);
    // Templates name the game's component types as scenes do.
    fourkitchens::RegisterGameScenes();
    if (options.level) {
        ShowLevel(engine, *options.level);
    } else if (options.scene.empty()) {
        ShowTemplate(options.templatePath);
    } else {
        ShowScene(engine, options.scene);
    }
    // A layout that cannot be built gives no picture worth keeping.
    if (engine.Fault()) throw std::runtime_error(*engine.Fault());
    engine::HeadlessRunner(engine).Frames(options.frames);
    if (engine.Fault()) throw std::runtime_error(*engine.Fault());
    engine::render::FrameBuffer frame(options.width, options.height);
    if (options.scene.empty()) {
        ShowSampleToast();
        PaintChecker(frame);
    }
    engine::render::SceneRenderer::Render(frame);
    engine::render::Png::WriteFile(frame, options.out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "uishot: " << error.what() << "\n" << kUsage;
        return kUsageError;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return Shoot(options);
    } catch (const std::exception& error) {
        std::cerr << "uishot: " << error.what() << "\n";
        return kFailure;
    }
}
