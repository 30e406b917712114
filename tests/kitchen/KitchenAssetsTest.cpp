/*
 * Checks that pictures, sprites and sounds which the kitchen asks for by name can really be
 * loaded. The names come from the item tables, the asset manager and two fixed clip paths, and a
 * last test covers names that do not exist.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/resources/UResources.h"
#include "engine/platform/AudioAssets.h"
#include "engine/platform/AudioClipAsset.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/SpriteAsset.h"
#include "framework/assets/AssetManager.h"
#include "progress/DataController.h"
#include "progress/PlayerFixture.h"
#include "support/LogCapture.h"
#include "ui/widgets/Atlas.h"

using ZOdirid::Update::UResources;

namespace {

class KitchenAssetsTest : public progress_test::PlayerFixture {
protected:
    // Image and audio loading is registered before any test body runs, because the tests load
    // through UResources directly and boot no game scene.
    KitchenAssetsTest() {
        engine::render::ImageAssets::Register();
        engine::platform::AudioAssets::Register();
    }
};

TEST_F(KitchenAssetsTest, TheShopAtlasHoldsEveryPictureOfTheItemTables) {
    auto atlas = UResources::Load<Atlas>("HallOneShop");
    ASSERT_TRUE(atlas);
    // Counts the names checked, so that empty tables fail the test instead of passing with nothing
    // compared.
    int names = 0;
    for (const auto& [hall, rows] : DataController::Ins()->ItemImgShowDict()) {
        for (const auto& [level, pictures] : rows) {
            for (const std::string& name : pictures) {
                EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
                ++names;
            }
        }
    }
    EXPECT_GT(names, 0);
}

TEST_F(KitchenAssetsTest, TheTimerSpritesNamedByTheAssetManagerExist) {
    auto paths = AssetManager::GetUiAssetManager();
    for (const std::string& path : {paths->cookingTimerImg, paths->cookFinishTimerImg})
        EXPECT_TRUE(UResources::Load<engine::render::SpriteAsset>(path)) << path;
    for (const char* clip : {"Audio/kao1", "Audio/kao2"})
        EXPECT_TRUE(UResources::Load<engine::platform::AudioClipAsset>(clip)) << clip;
}

TEST_F(KitchenAssetsTest, AMissingClipOrAtlasIsNoneAndLogsNothing) {
    // Starts capturing before the loads, so any message about a missing asset would be caught.
    testing_support::LogCapture log;
    EXPECT_FALSE(UResources::Load<engine::platform::AudioClipAsset>("Audio/NoSuchClip"));
    EXPECT_FALSE(UResources::Load<Atlas>("NoSuchAtlas"));
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
