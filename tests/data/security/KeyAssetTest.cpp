/*
 * Checks where the cipher keys and IVs come from: shipped assets found by name, which the settings
 * of a running engine can replace one value at a time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/security/AESKey.h"
#include "data/security/BuiltInKeyAssets.h"
#include "data/security/DESKey.h"
#include "engine/core/Engine.h"

using ZOdirid::Security::AESKey;
using ZOdirid::Security::DESKey;
using ZOdirid::Security::FindBuiltInKeyAsset;

TEST(KeyAssets, BuiltInMaterialHasTheFormsTheCiphersNeed) {
    // A 32-byte key means AES-256; its IV is one block of 16. DES needs 8 bytes for each.
    EXPECT_EQ(AESKey::DefaultKey().size(), 32u);
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    EXPECT_EQ(DESKey::DefaultKey().size(), 8u);
    EXPECT_EQ(DESKey::DefaultIV().size(), 8u);
    EXPECT_EQ(AESKey::Key("AESKey"), AESKey::DefaultKey());
    EXPECT_EQ(DESKey::IV("DESKey"), DESKey::DefaultIV());
}

// Every save depends on these texts: a change here makes existing saves unreadable.
TEST(KeyAssets, ShippedTextsAreFixed) {
    const auto aes = FindBuiltInKeyAsset("AESKey");
    const auto des = FindBuiltInKeyAsset("DESKey");
    // Stops before the lines below dereference an asset that was not found.
    ASSERT_TRUE(aes && des);
    EXPECT_EQ(aes->key, "okbmLWrksz8wkLRm7kbl2UlnP8Ru3ov7");
    EXPECT_EQ(aes->iv, "BzG1WAV972SQl1Sn");
    EXPECT_EQ(des->key, "ZelpVtra");
    EXPECT_EQ(des->iv, "F08OJyLB");
}

TEST(KeyAssets, SettingsReplaceTheShippedTexts) {
    engine::EngineOptions options;
    // Only the AES key and the DES IV are set, so the other two must keep their shipped values.
    options.settings.Set("aesKey", "0123456789abcdef0123456789abcdef");
    options.settings.Set("desIV", "87654321");
    engine::Engine running(std::move(options));
    EXPECT_EQ(AESKey::DefaultKey(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(AESKey::DefaultIV(), "BzG1WAV972SQl1Sn");
    EXPECT_EQ(DESKey::DefaultKey(), "ZelpVtra");
    EXPECT_EQ(DESKey::DefaultIV(), "87654321");
}

TEST(KeyAssets, AMissingAssetFailsItsLookup) {
    // The search itself reports a missing asset with an empty result; Key and IV turn that into an
    // exception.
    EXPECT_FALSE(FindBuiltInKeyAsset("NoSuchKey"));
    EXPECT_THROW(AESKey::Key("NoSuchKey"), std::runtime_error);
    EXPECT_THROW(DESKey::IV("NoSuchKey"), std::runtime_error);
}
