/*
 * Checks how a bundle is read from the bytes of a ZIP archive and how it behaves when that fails.
 * The tests pack entries into an archive inside a temporary directory, open it under a bundle name
 * and ask for assets by path. Damage and exceeded size limits show up as a null or empty result
 * plus a message in the log, not as an exception, so the tests look at both. The size limits are
 * set through an engine built inside the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/res/AssetLoadError.h"
#include "engine/res/Bundle.h"
#include "engine/res/TextAsset.h"
#include "support/LogCapture.h"
#include "support/ZipWriter.h"

namespace {

using engine::res::AssetType;
using engine::res::Bundle;
using engine::res::TextAsset;
using testing_support::ZipWriter;

class BundleTest : public testing::Test {
protected:
    std::string Zip(const ZipWriter::Entries& entries) { return ZipWriter::Bytes(entries, dir_ / "scratch.zip"); }

    engine::io::TempDir dir_;
    testing_support::LogCapture log_;
};

// A failed load turns into "<null>" so that a comparison reports it instead of crashing. An asset
// of another type makes the reference cast throw std::bad_cast, which also fails the test.
std::string TextOf(const std::shared_ptr<const engine::res::Asset>& asset) {
    return asset ? dynamic_cast<const TextAsset&>(*asset).Text() : "<null>";
}

TEST_F(BundleTest, HoldsAssetsNamedByTheirAssetName) {
    auto bundle = Bundle::Open(Zip({{"DailyBonusDialog.json", "{\"a\":1}"}, {"Tip", "plain"}}), "UI_!_DailyBonusDialog");
    ASSERT_TRUE(bundle);
    // The entry is found by the last part of the path: "UI/DailyBonusDialog" matches
    // "DailyBonusDialog.json".
    auto dialog = bundle->Load("UI/DailyBonusDialog", AssetType::Of<TextAsset>());
    EXPECT_EQ(TextOf(dialog), "{\"a\":1}");
    EXPECT_EQ(dialog->Name(), "DailyBonusDialog");
    EXPECT_EQ(TextOf(bundle->Load("UI/Tip", AssetType::Of<TextAsset>())), "plain");
    EXPECT_EQ(bundle->Load("UI/Other", AssetType::Of<TextAsset>()), nullptr);
    // Untyped, an entry without extension has no default loader.
    EXPECT_EQ(bundle->Load("UI/Tip", AssetType::Any()), nullptr);
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(BundleTest, DamagedArchivesGiveNothingAndAWarning) {
    // A ZIP reader starts from the closing record at the end of the file, so losing just the last
    // ten bytes already makes the archive unreadable.
    const std::string sound = Zip({{"A.txt", std::string(5000, 'a')}});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a zip", "hello, this is not an archive"},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"central directory cut off", sound.substr(0, sound.size() - 10)},
    };
    for (const auto& c : cases) {
        // A fresh capture per case lets the count of exactly one entry hold for that case alone.
        testing_support::LogCapture log;
        EXPECT_EQ(Bundle::Open(c.bytes, "UI_!_A"), nullptr) << c.what;
        ASSERT_EQ(log.Entries().size(), 1u) << c.what;
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
        EXPECT_TRUE(log.Contains("The bundle \"UI_!_A\" is damaged")) << c.what;
    }
}

TEST_F(BundleTest, AnEntryWithDamagedDataGivesNothingAndAWarning) {
    const std::string text(4000, 'x');
    std::string bytes = Zip({{"A.txt", text}});
    // Flip a byte of the compressed data (just after the 30-byte local header and the name).
    bytes[30 + 5 + 3] ^= 0x55;
    // The flipped byte has index 38, the fourth byte of the data. The directory at the end is
    // intact, so opening succeeds and the damage shows only when the entry is loaded.
    auto bundle = Bundle::Open(bytes, "UI_!_A");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Load("UI/A", AssetType::Any()), nullptr);
    EXPECT_TRUE(log_.Contains("The entry \"A.txt\" of the bundle \"UI_!_A\" is damaged"));
}

TEST_F(BundleTest, AnEntryOverTheSizeCapIsNotRead) {
    engine::EngineOptions options;
    options.settings.Set("bundleMaxEntryBytes", "100");
    // Open and Load are not handed this engine, so it has to stay alive while they run for its
    // settings to apply.
    engine::Engine engine(std::move(options));
    // The two sizes sit on either side of the limit: 100 bytes still load, 101 do not.
    auto bundle = Bundle::Open(Zip({{"Small.txt", std::string(100, 's')}, {"Big.txt", std::string(101, 'b')}}), "x");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(TextOf(bundle->Load("Small", AssetType::Any())), std::string(100, 's'));
    EXPECT_EQ(bundle->Load("Big", AssetType::Any()), nullptr);
    EXPECT_TRUE(log_.Contains("The entry \"Big.txt\" of the bundle \"x\" is larger than 100 bytes"));
}

TEST_F(BundleTest, ABundleFileOverTheCapIsNotRead) {
    engine::EngineOptions options;
    options.settings.Set("bundleMaxFileBytes", "10");
    engine::Engine engine(std::move(options));
    // Even one tiny entry exceeds 10 bytes, since its local header alone takes 30.
    ZipWriter::Write(dir_ / "UI_!_A", {{"A.txt", "a"}});
    EXPECT_FALSE(Bundle::ReadFile(dir_ / "UI_!_A"));
    EXPECT_TRUE(log_.Contains("is larger than 10 bytes"));
    EXPECT_FALSE(Bundle::ReadFile(dir_ / "missing"));
}

TEST_F(BundleTest, UnloadingKeepsTakenAssetsAndLaterLoadsGiveNothing) {
    auto bundle = Bundle::Open(Zip({{"A.txt", "a"}}), "UI_!_A");
    auto taken = bundle->Load("UI/A", AssetType::Any());
    // The asset taken before is held by its own shared pointer, so its text stays readable after
    // the unload.
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(TextOf(taken), "a");
    EXPECT_EQ(bundle->Load("UI/A", AssetType::Any()), nullptr);
}

TEST_F(BundleTest, ScenesAreTheEntriesUnderScenes) {
    // The scene name is what remains of "Scenes/Lobby.json" without folder and extension. An entry
    // outside that folder is no scene, and neither is the folder itself.
    auto bundle = Bundle::Open(Zip({{"Scenes/Lobby.json", "{}"}, {"Restaurant.json", "{}"}}), "Lobby");
    EXPECT_TRUE(bundle->HasScene("Lobby"));
    EXPECT_FALSE(bundle->HasScene("Restaurant"));
    EXPECT_FALSE(bundle->HasScene("Scenes"));
}

}  // namespace
