#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/security/AESKey.h"
#include "data/security/BuiltInKeyAssets.h"
#include "data/security/DESKey.h"
#include "data/security/TempDir.h"

using ZOdirid::Security::AESKey;
using ZOdirid::Security::DESKey;
using ZOdirid::Security::FindBuiltInKeyAsset;

TEST(KeyAssets, BuiltInMaterialHasTheFormsTheCiphersNeed) {
    EXPECT_EQ(AESKey::DefaultKey().size(), 32u);
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    EXPECT_EQ(DESKey::DefaultKey().size(), 8u);
    EXPECT_EQ(DESKey::DefaultIV().size(), 8u);
    EXPECT_EQ(AESKey::Key("AESKey"), AESKey::DefaultKey());
    EXPECT_EQ(DESKey::IV("DESKey"), DESKey::DefaultIV());
}

TEST(KeyAssets, CompiledDefaultsEqualTheShippedAssets) {
    for (std::string_view name : {"AESKey", "DESKey"}) {
        const std::string text = TempDir::Contents(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / (std::string(name) + ".json"));
        const auto asset = FindBuiltInKeyAsset(name);
        ASSERT_TRUE(asset) << name;
        EXPECT_NE(text.find("\"key\": \"" + asset->key + "\""), std::string::npos) << name;
        EXPECT_NE(text.find("\"iv\": \"" + asset->iv + "\""), std::string::npos) << name;
    }
}

TEST(KeyAssets, AMissingAssetFailsItsLookup) {
    EXPECT_FALSE(FindBuiltInKeyAsset("NoSuchKey"));
    EXPECT_THROW(AESKey::Key("NoSuchKey"), std::runtime_error);
    EXPECT_THROW(DESKey::IV("NoSuchKey"), std::runtime_error);
}
