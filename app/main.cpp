/*
 * Runs the game from the command line to the exit code. Options, directories and settings are
 * resolved first, then the engine is built from them, the platform is started, and the
 * installation and requested level are checked before the preference store is opened. Only then
 * are the scenes registered, the boot scene loaded and the main loop run. Errors go to stderr with
 * an exit code of 1 or 2, and a clean run returns 0, after writing a screenshot if one was asked
 * for.
 */
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/Directories.h"
#include "app/GameScenes.h"
#include "app/LevelEntry.h"
#include "app/MainLoop.h"
#include "client/GameClient/ClientConfig.h"
#include "data/security/CipherCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StartupFault.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/PrefStoreError.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Png.h"
#include "engine/render/ScreenFrame.h"

namespace {

// Returned for a bad command line or settings, for a platform start that rejects its settings, and
// for a preference store that cannot be opened.
constexpr int kUsageError = 2;
// A damaged installation or a setting that cannot work: the run stops before anything is saved.
constexpr int kFault = 1;

// The order sets precedence: the file in the data directory is read first, then the command-line
// settings are applied on top in the order given.
engine::Settings LoadSettings(const fourkitchens::LaunchOptions& options, const std::filesystem::path& dataDir) {
    engine::Settings settings;
    settings.LoadFile(dataDir / "settings.json");
    for (const std::string& argument : options.settings) settings.SetFromArgument(argument);
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fourkitchens;
    // Declared outside the try block because the help text and the engine options below still read
    // them.
    LaunchOptions options;
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    engine::Settings settings;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // The second argument is false for a help request and true for a real run.
        dataDir = ResolveDataDir(options.dataDir, !options.help);
        assetsDir = ResolveAssetsDir(options.assetsDir);
        settings = LoadSettings(options, dataDir);
    } catch (const std::exception& error) {
        std::cerr << "fourkitchens: " << error.what() << "\nTry fourkitchens --help.\n";
        return kUsageError;
    }
    // Help comes after the settings are loaded because it prints the resolved directories, so a
    // bad setting is reported even with --help.
    if (options.help) {
        const std::filesystem::path streaming = engine::Engine::StreamingAssetsDir(settings, assetsDir);
        // With an error code, is_directory returns false on failure instead of throwing, and the
        // path is then shown as not existing.
        std::error_code ignored;
        std::cout << OptionsText() << "\nData directory: " << dataDir.string() << "\nAssets directory: " << assetsDir.string()
                  << "\nStreaming assets: " << streaming.string()
                  << (std::filesystem::is_directory(streaming, ignored) ? "" : " (optional; it does not exist)") << "\n";
        return 0;
    }

    engine::EngineOptions engineOptions;
    engineOptions.randomSeed = std::random_device{}();
    // The settings are moved out here, so nothing below may read the local variable.
    engineOptions.settings = std::move(settings);
    engineOptions.dataDir = dataDir;
    engineOptions.assetsDir = assetsDir;
    engine::Engine engine(std::move(engineOptions));
    try {
        engine::platform::Desktop::Start("fourkitchens", options.headless);
    } catch (const engine::SettingsError& error) {
        std::cerr << "fourkitchens: " << error.what() << "\n";
        return kUsageError;
    }
    engine::io::HttpTransport::Install(engine);
    // A damaged installation or key material that cannot cipher stops here, before anything touches the saves.
    try {
        ZOdirid::Security::CipherCheck::ProbeFileKey();
        GameClient::ClientConfig::CheckBuiltIn();
    } catch (const engine::StartupFault& error) {
        std::cerr << "fourkitchens: " << error.what() << "\n";
        return kFault;
    } catch (const GameClient::ClientConfigError& error) {
        std::cerr << "fourkitchens: " << error.what() << "\n";
        return kFault;
    }
    // An unknown level stops the run before the store is opened, so nothing is saved.
    if (options.level && !LevelEntry::Exists(*options.level)) {
        std::cerr << "fourkitchens: " << LevelEntry::UnknownLevel(*options.level) << "\n";
        return kFault;
    }
    try {
        // The store is handed over to PrefStore, so main keeps no pointer to it.
        engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(dataDir / "prefs.db"));
    } catch (const engine::io::PrefStoreError& error) {
        std::cerr << "fourkitchens: " << error.what() << "\n";
        return kUsageError;
    }
    if (options.screenshot) engine::render::ScreenFrame::Enable();
    RegisterGameScenes();
    // The level has to be requested before the boot scene loads on the next line.
    if (options.level) LevelEntry::EnterAfterBoot(*options.level);
    engine.LoadSceneNow(kBootScene);
    // A fault while loading the boot scene skips the loop, and the check below then reports a
    // fault from either stage.
    if (!engine.Fault()) RunMainLoop(engine, options.frames);
    if (engine.Fault()) {
        std::cerr << "fourkitchens: " << *engine.Fault() << "\n";
        return kFault;
    }
    // Reached only without a fault, so a failed run writes no image.
    if (options.screenshot) {
        try {
            engine::render::Png::WriteFile(engine::render::ScreenFrame::Last(), *options.screenshot);
        } catch (const engine::render::PngError& error) {
            std::cerr << "fourkitchens: " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}
