/*
 * Boots an engine on an empty temporary data directory, loads the "Boot" scene and checks, through
 * DataController::Ins(), that the shipped tables give 360 level records and unlock rows for 4
 * restaurants.
 */
#include <utility>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/TempDir.h"
#include "engine/layout/LayoutScenes.h"
#include "progress/DataController.h"
#include "support/LogCapture.h"

namespace {

TEST(BootTables, TheBootSceneReadsTheShippedTables) {
    engine::io::TempDir data;
    engine::EngineOptions options;
    options.dataDir = data.Path();
    engine::Engine engine(std::move(options));
    fourkitchens::RegisterGameComponents();
    engine::layout::LayoutScenes::Register("Boot");
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    // Capturing starts before the scene loads, so a message logged while the tables are read is
    // seen by the last check.
    testing_support::LogCapture log;

    engine.LoadSceneNow("Boot");

    ASSERT_TRUE(DataController::Ins());
    EXPECT_EQ(DataController::Ins()->LevelOutSidesMap().Count(), 360u);
    EXPECT_EQ(DataController::Ins()->ItemUnlockSeqDict().Count(), 4u);
    EXPECT_FALSE(log.Contains("configuration tables"));
}

}  // namespace
