/*
 * Boots the real scene and checks that the data modules load in order, or that a damaged table
 * stops them without touching saved progress. Components and scenes must be registered before the
 * boot scene is loaded, and the log capture must exist by then to catch the messages of the load.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Engine.h"
#include "engine/io/TempDir.h"
#include "engine/core/SceneManager.h"
#include "engine/layout/LayoutScenes.h"
#include "framework/ModController.h"
#include "progress/ModShop.h"
#include "progress/ModulesFixture.h"
#include "support/LogCapture.h"

namespace {

class ModulesBoot : public progress_test::EngineFixture {};

TEST_F(ModulesBoot, TheBootSceneLoadsTheFiveModulesUnderTheControllerWithTheShopsEntries) {
    fourkitchens::RegisterGameComponents();
    engine::layout::LayoutScenes::Register("Boot");
    // Registered empty, so nothing of the real lobby is built should the boot move on to it.
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    testing_support::LogCapture log;
    engine_->LoadSceneNow("Boot");
    engine_->Step(0.0f);

    ASSERT_TRUE(UI::ModController::Ins());
    std::vector<std::string> modules;
    for (const engine::SceneObject* child : UI::ModController::Ins()->Owner().Children()) modules.push_back(child->Name());
    // The comparison includes the order of the controller's children, so a module added or moved
    // in the boot layout changes this list.
    EXPECT_EQ(modules, (std::vector<std::string>{"ModAchievement", "ModDailyTask", "ModSign", "ModPig", "ModShop"}));
    EXPECT_TRUE(log.Contains("ModLoadFinsh"));

    const std::vector<UI::ShopPropTheme>& themes = ModShop::Ins()->ShopPropThemes;
    ASSERT_EQ(themes.size(), 8u);
    for (int id = 0; id < 8; ++id) {
        // Each entry's id equals its position, so an id can serve as an index into the themes.
        EXPECT_EQ(themes[id].ShopId, id);
        EXPECT_GT(themes[id].Price, 0);
        EXPECT_GT(themes[id].OwnNum, 0);
    }
}

}  // namespace

namespace {

// Uses no fixture because the engine must be built on its own altered assets.
TEST(ModulesBootFault, ADamagedTableLoadsNoModuleAndTheSavedProgressStays) {
    // Both directories are declared before the engine, so they outlive it.
    engine::io::TempDir data;
    engine::io::TempDir assets;
    // The table is cut in a copy, which leaves the source assets whole for other tests.
    std::filesystem::copy(FK_SOURCE_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(assets.Path() / "Tables" / "AchievementConfig.json", 200);
    engine::EngineOptions options;
    options.dataDir = data.Path();
    options.assetsDir = assets.Path();
    engine::Engine engine(std::move(options));
    fourkitchens::RegisterGameComponents();
    engine::layout::LayoutScenes::Register("Boot");
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    // The lower-case member names differ from the "Level" and "Progress" that a save writes, so
    // even a rewrite with equal values would show in the exact comparison at the end.
    const std::string progress = R"({"Likes":{"level":2,"progress":40}})";
    ZOdirid::Security::EncryptedPrefs::SetString("AchievementInfo", progress);
    testing_support::LogCapture log;

    engine.LoadSceneNow("Boot");
    engine.Step(0.0f);
    // Saving is requested directly, and then the game is paused and quit, so a write on either of
    // those occasions would be noticed too.
    UI::ModController::Ins()->SaveAllMod();
    engine.SetPaused(true);
    engine.Quit();

    // Asserted because the next line dereferences the fault.
    ASSERT_TRUE(engine.Fault());
    EXPECT_THAT(*engine.Fault(), testing::HasSubstr("AchievementConfig.json"));
    EXPECT_FALSE(log.Contains("ModLoadFinsh"));
    EXPECT_TRUE(log.Contains("The data modules are not loaded, so none of them is saved"));
    EXPECT_EQ(ZOdirid::Security::EncryptedPrefs::GetString("AchievementInfo", ""), progress);
}

}  // namespace
