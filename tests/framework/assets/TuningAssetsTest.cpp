/*
 * Checks the tuning config and the asset tables as a started engine delivers them. Each test first
 * prepares its directories, then calls Start, and only then reads through the static accessors.
 * Assets come from the game itself, from a directory of the test, or from a downloaded archive in
 * the data directory, which takes precedence. Fields that a config file leaves out keep the
 * defaults of the class.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/io/TempDir.h"
#include "engine/res/ResourcePath.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/Config.h"
#include "framework/assets/UIAssetLoad.h"
#include "support/ZipWriter.h"

namespace {

// An engine over the game's own assets, or over a directory of the test's.
class TuningAssetsTest : public testing::Test {
protected:
    void Start(std::filesystem::path assets = {}) {
        // The old engine must go before the new one is built; assignment alone would construct the
        // second while the first still exists.
        engine_.reset();
        engine::EngineOptions options;
        // An empty path stands for the game's own assets.
        options.assetsDir = std::move(assets);
        options.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }

    // Declared before engine_, so it is destroyed after it and the data directory exists for as
    // long as the engine does.
    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(TuningAssetsTest, TheShippedConfigHoldsTheTuningValues) {
    Start();
    auto config = UI::Config::Ins();
    ASSERT_TRUE(config);
    // Built directly and not loaded, so it shows the defaults written in the class.
    const UI::Config defaults;
    // Each row compares the shipped asset and the class default with the same literal, so a change
    // to just one of them fails under the field's name. A tuning change therefore has to be made
    // in the asset, in the class and here.
    const struct {
        const char* field;
        std::int32_t shipped, expected, fresh;
    } ints[] = {
        {"totalLevelNum", config->totalLevelNum, 160, defaults.totalLevelNum},
        {"emptyForNavigation", config->emptyForNavigation, 100, defaults.emptyForNavigation},
        {"FreeDiamondTime", config->FreeDiamondTime, 120, defaults.FreeDiamondTime},
        {"FreeDiamond", config->FreeDiamond, 100, defaults.FreeDiamond},
        {"CollectStamiaTime", config->CollectStamiaTime, 1800, defaults.CollectStamiaTime},
        {"PigBankTime", config->PigBankTime, 172800, defaults.PigBankTime},
        {"pigBankMinNum", config->pigBankMinNum, 18, defaults.pigBankMinNum},
        {"pigBankMaxNum", config->pigBankMaxNum, 31, defaults.pigBankMaxNum},
        {"OriginalCoinNum", config->OriginalCoinNum, 10000, defaults.OriginalCoinNum},
        {"OriginalStaminaNum", config->OriginalStaminaNum, 5, defaults.OriginalStaminaNum},
        {"OriginalDiamondNum", config->OriginalDiamondNum, 500, defaults.OriginalDiamondNum},
        {"freeDiamondNum", config->freeDiamondNum, 10, defaults.freeDiamondNum},
        {"watchVideoAddTimeValue", config->watchVideoAddTimeValue, 10, defaults.watchVideoAddTimeValue},
        {"AddTimePropValue", config->AddTimePropValue, 30, defaults.AddTimePropValue},
        {"PropPrice", config->PropPrice, 100, defaults.PropPrice},
        {"moreDiamondNum", config->moreDiamondNum, 10, defaults.moreDiamondNum},
    };
    for (const auto& c : ints) {
        EXPECT_EQ(c.shipped, c.expected) << c.field;
        EXPECT_EQ(c.fresh, c.expected) << c.field;
    }
    EXPECT_EQ(config->CustomerPatience, 50.0f);
    EXPECT_EQ(config->CustomerComeInTime, 4.0f);
    EXPECT_EQ(defaults.CustomerPatience, 50.0f);
    EXPECT_EQ(defaults.CustomerComeInTime, 4.0f);
}

TEST_F(TuningAssetsTest, ReadsInOneFrameSeeOneAssetAndUnsetFieldsKeepTheirDefaults) {
    engine::io::TempDir assets;
    // The temporary stream is closed at the end of the statement, so the engine finds a complete
    // file.
    std::ofstream(assets / "config.json") << R"({"PropPrice": 7})";
    Start(assets.Path());
    // No frame runs between the two calls, so both have to return the same object.
    EXPECT_EQ(UI::Config::Ins().Get(), UI::Config::Ins().Get());
    EXPECT_EQ(UI::Config::Ins()->PropPrice, 7);
    EXPECT_EQ(UI::Config::Ins()->CustomerPatience, 50.0f);
    EXPECT_EQ(UI::Config::Ins()->OriginalStaminaNum, 5);
}

TEST_F(TuningAssetsTest, AMissingConfigFailsAtTheFirstFieldRead) {
    engine::io::TempDir assets;
    Start(assets.Path());
    EXPECT_FALSE(UI::Config::Ins());
    // The missing asset gives a handle that tests as false, and the exception comes only when a
    // field is reached through it. Code that merely fetches the config does not notice the
    // absence.
    EXPECT_THROW((void)UI::Config::Ins()->PropPrice, engine::res::MissingAssetError);
    EXPECT_FALSE(UI::UIAssetLoad::uiAssetLoader());
    EXPECT_FALSE(AssetManager::GetUiAssetManager());
}

TEST_F(TuningAssetsTest, ADownloadedConfigReplacesTheShippedOne) {
    std::filesystem::create_directories(data_ / "Update");
    // The download is a zip archive named config without an extension, holding config.json. It is
    // written before Start so that the engine finds it in place.
    testing_support::ZipWriter::Write(data_ / "Update" / "config", {{"config.json", R"({"PropPrice": 80})"}});
    Start();
    EXPECT_EQ(UI::Config::Ins()->PropPrice, 80);
    // The archive does not set this field, so the value is the class default, which equals the
    // shipped one.
    EXPECT_EQ(UI::Config::Ins()->PigBankTime, 172800);
}

TEST_F(TuningAssetsTest, TheAssetTablesListTemplatesByResourcePath) {
    Start();
    auto table = UI::UIAssetLoad::uiAssetLoader();
    ASSERT_TRUE(table);
    // The list sizes are fixed here, so adding or removing a dish in the table means changing
    // these numbers too.
    EXPECT_EQ(table->ResFood1.size(), 6u);
    EXPECT_EQ(table->ResFood2.size(), 5u);
    EXPECT_EQ(table->ResFood3.size(), 8u);
    EXPECT_EQ(table->ResFood4.size(), 10u);
    std::vector<std::string> paths{table->Muffin,     table->Maple,   table->MayoAndStraw, table->Mayonnaise,
                                   table->MapleAndCheese, table->Juice, table->DiamondImg, table->CoinImg,
                                   table->DishesImg,  table->GoodImg};
    for (const auto* list : {&table->ResFood1, &table->ResFood2, &table->ResFood3, &table->ResFood4})
        paths.insert(paths.end(), list->begin(), list->end());
    // Check throws on a malformed path; it is applied to the text alone, and no template is loaded
    // here.
    for (const std::string& path : paths) EXPECT_NO_THROW(engine::res::ResourcePath::Check(path)) << path;
    auto sprites = AssetManager::GetUiAssetManager();
    ASSERT_TRUE(sprites);
    EXPECT_NO_THROW(engine::res::ResourcePath::Check(sprites->cookingTimerImg));
    EXPECT_NO_THROW(engine::res::ResourcePath::Check(sprites->cookFinishTimerImg));
}

}  // namespace
