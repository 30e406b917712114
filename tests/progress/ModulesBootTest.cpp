#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameComponents.h"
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
    engine::SceneManager::Register("Lobby", [](engine::Scene&) {});
    testing_support::LogCapture log;
    engine_->LoadSceneNow("Boot");
    engine_->Step(0.0f);

    ASSERT_TRUE(UI::ModController::Ins());
    std::vector<std::string> modules;
    for (const engine::SceneObject* child : UI::ModController::Ins()->Owner().Children()) modules.push_back(child->Name());
    EXPECT_EQ(modules, (std::vector<std::string>{"ModAchievement", "ModDailyTask", "ModSign", "ModPig", "ModShop"}));
    EXPECT_TRUE(log.Contains("ModLoadFinsh"));

    const std::vector<UI::ShopPropTheme>& themes = ModShop::Ins()->ShopPropThemes;
    ASSERT_EQ(themes.size(), 8u);
    for (int id = 0; id < 8; ++id) {
        EXPECT_EQ(themes[id].ShopId, id);
        EXPECT_GT(themes[id].Price, 0);
        EXPECT_GT(themes[id].OwnNum, 0);
    }
}

}  // namespace
