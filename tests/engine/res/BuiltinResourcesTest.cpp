/*
 * Checks how assets are found by path below a root directory, kept and turned into typed objects.
 * The fixture points the static root at a temporary directory, tests put files there and load them
 * by path without extension. A missing asset gives an empty handle, while a path that leaves the
 * root or a type without a loader throws. Loaded objects are kept per path, so a file has to be
 * written before its path is first loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/io/TempDir.h"
#include "engine/res/AssetLoaders.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/ResourcePath.h"
#include "engine/res/TextAsset.h"

namespace {

using engine::res::Asset;
using engine::res::AssetLoader;
using engine::res::AssetLoaders;
using engine::res::AssetType;
using engine::res::BuiltinResources;
using engine::res::TextAsset;

// A binary asset type of the tests, read from ".blob" files.
struct Blob : Asset {
    std::string bytes;
};

class BuiltinResourcesTest : public testing::Test {
protected:
    void SetUp() override { BuiltinResources::SetRoot(dir_.Path()); }
    // The root is shared by the whole process, so it is reset before dir_ goes away. Otherwise
    // later tests, such as the one for the default root, would still see this directory.
    void TearDown() override { BuiltinResources::SetRoot({}); }

    void Put(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file is complete before a load, and an existing file is replaced.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    engine::io::TempDir dir_;
};

TEST_F(BuiltinResourcesTest, FindsAFileByItsPathWithoutExtension) {
    Put("config.json", "{}");
    Put("UI/Dialog/Tip.txt", "tip");
    EXPECT_EQ(BuiltinResources::Load<TextAsset>("config")->Text(), "{}");
    auto tip = BuiltinResources::Load<TextAsset>("UI/Dialog/Tip");
    EXPECT_EQ(tip->Text(), "tip");
    EXPECT_EQ(tip->Name(), "Tip");
    // A path matches only in full and without its extension: neither the file name with ".txt" nor
    // the bare name without its folders finds the file.
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("UI/Dialog/Tip.txt"));
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("Tip"));
}

TEST_F(BuiltinResourcesTest, KeepsOneObjectPerPathEvenAfterTheFileChanges) {
    Put("config.json", "old");
    auto first = BuiltinResources::Load<TextAsset>("config");
    Put("config.json", "new");
    auto second = BuiltinResources::Load<TextAsset>("config");
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(second->Text(), "old");
    // An untyped load of the same path gives the same object as the typed one.
    EXPECT_EQ(BuiltinResources::Load("config", AssetType::Any()).get(), first.Get());
}

TEST_F(BuiltinResourcesTest, StreamingAssetsAndHiddenFilesAreNotResources) {
    Put("streaming/language.txt", "en");
    // A leading dot hides a file whether it stands on a folder or on the file name itself.
    Put(".cache/x.txt", "x");
    Put("UI/.draft.txt", "x");
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("streaming/language"));
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>(".cache/x"));
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("UI/.draft"));
}

TEST_F(BuiltinResourcesTest, MissingAssetIsNullAndUsingItNamesThePath) {
    auto missing = BuiltinResources::Load<TextAsset>("UI/Nothing");
    EXPECT_FALSE(missing);
    // The handle equals nullptr but still knows its path, so using it throws an error that names
    // the asset.
    EXPECT_EQ(missing, nullptr);
    try {
        (void)missing->Text();
        FAIL() << "no error";
    } catch (const engine::res::MissingAssetError& e) {
        EXPECT_STREQ(e.what(), "The asset \"UI/Nothing\" is missing");
    }
}

TEST_F(BuiltinResourcesTest, TheRequestedTypePicksAmongFilesOfOnePath) {
    // The registry is static and nothing here takes the entry back, so the loader stays for tests
    // that run later in the same process.
    AssetLoaders::Register(AssetLoader(AssetType::Of<Blob>(), {"blob"}, [](const engine::res::AssetSource& source) {
        auto blob = std::make_shared<Blob>();
        blob->bytes = source.bytes;
        return blob;
    }));
    Put("Audio/BGM1.blob", "wave");
    Put("Audio/BGM1.txt", "notes");
    auto blob = BuiltinResources::Load<Blob>("Audio/BGM1");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->bytes, "wave");
    // Untyped, the extension's default loader decides: ".blob" has none, ".txt" is text.
    auto any = BuiltinResources::Load("Audio/BGM1", AssetType::Any());
    ASSERT_TRUE(any);
    EXPECT_EQ(dynamic_cast<const TextAsset&>(*any).Text(), "notes");
    Put("Audio/BGM2.blob", "wave");
    // The file exists, but without a requested type no loader claims ".blob", and the text loader
    // does not read that extension either. Both loads come back empty instead of throwing.
    EXPECT_FALSE(BuiltinResources::Load("Audio/BGM2", AssetType::Any()));
    EXPECT_FALSE(BuiltinResources::Load<TextAsset>("Audio/BGM2"));
}

TEST_F(BuiltinResourcesTest, ATypeWithoutLoaderIsAProgrammingError) {
    struct Unknown : Asset {};
    // The file is there, so the error can only come from the type that has no loader.
    Put("x.txt", "x");
    EXPECT_THROW(BuiltinResources::Load<Unknown>("x"), std::logic_error);
}

TEST_F(BuiltinResourcesTest, PathsThatLeaveTheDirectoryAreRefused) {
    Put("inside.txt", "x");
    // Such a path throws, unlike a merely missing asset, which gives an empty handle.
    EXPECT_THROW(BuiltinResources::Load<TextAsset>("../inside"), engine::res::ResourcePathError);
    EXPECT_THROW(BuiltinResources::Load<TextAsset>("/etc/passwd"), engine::res::ResourcePathError);
}

TEST_F(BuiltinResourcesTest, TextSkipsTheByteOrderMarkAndReplacesInvalidBytes) {
    // EF BB BF is the UTF-8 byte order mark, and FF can never occur in valid UTF-8. Text() drops
    // the mark and turns FF into U+FFFD, written EF BF BD, while Bytes() keeps the file as it is.
    Put("a.txt", "\xEF\xBB\xBFok\xFF!");
    auto text = BuiltinResources::Load<TextAsset>("a");
    EXPECT_EQ(text->Bytes(), "\xEF\xBB\xBFok\xFF!");
    EXPECT_EQ(text->Text(), "ok\xEF\xBF\xBD!");
}

TEST_F(BuiltinResourcesTest, ANewRootServesItsOwnFiles) {
    Put("config.json", "first");
    EXPECT_EQ(BuiltinResources::Load<TextAsset>("config")->Text(), "first");
    engine::io::TempDir other;
    std::ofstream(other / "config.json") << "second";
    // The same path was already loaded under the first root, so the object kept from there must
    // not be served again.
    BuiltinResources::SetRoot(other.Path());
    EXPECT_EQ(BuiltinResources::Load<TextAsset>("config")->Text(), "second");
}

TEST(BuiltinResources, DefaultRootIsTheSourceTreesAssets) {
    // No fixture sets a root here, so this reads the real assets directory, named by a macro from
    // the build, and needs it present when the test runs.
    EXPECT_EQ(BuiltinResources::Root(), std::filesystem::path(FK_SOURCE_ASSETS_DIR));
    EXPECT_TRUE(BuiltinResources::Load<TextAsset>("Tables/levelUnlockConfig"));
}

}  // namespace
