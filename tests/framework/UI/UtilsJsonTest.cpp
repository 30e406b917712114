/*
 * Checks how Utils moves JSON documents between tokens, encrypted preferences and built-in text
 * assets. SaveJson serializes a token under a key, GetJson parses it back, and the tests read the
 * raw text through EncryptedPrefs in between. Missing keys yield an empty object, while damaged
 * text and missing assets throw.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/json/JObject.h"
#include "data/json/JsonException.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/res/AssetRef.h"
#include "framework/FrameworkTest.h"
#include "framework/UI/Utils.h"

using framework_test::FrameworkTest;
using UI::Utils;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Security::EncryptedPrefs;

namespace {

class UtilsJsonTest : public FrameworkTest {};

}  // namespace

TEST_F(UtilsJsonTest, AKeyNeverSavedGivesAnEmptyObjectWhichSavesAsBraces) {
    auto token = Utils::GetJson("achievement");
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->IsObject());
    EXPECT_EQ(token->Count(), 0);
    Utils::SaveJson("achievement", token);
    EXPECT_EQ(EncryptedPrefs::GetString("achievement", "missing"), "{}");

    EncryptedPrefs::SetString("empty", "");
    EXPECT_TRUE(Utils::GetJson("empty")->IsObject());
}

TEST_F(UtilsJsonTest, SavedDocumentsReadBackAsCompactAsciiJson) {
    auto saved = JObject::Parse(R"({"name": "签到", "days": [1, 2, 3], "full": false})");
    Utils::SaveJson("sign", saved);
    EXPECT_EQ(EncryptedPrefs::GetString("sign", ""), R"({"name":"\u7B7E\u5230","days":[1,2,3],"full":false})");
    auto loaded = Utils::GetJson("sign");
    EXPECT_EQ(loaded->Get("name")->AsString(), "签到");
    EXPECT_EQ((*loaded)["days"]->Count(), 3);
}

TEST_F(UtilsJsonTest, ADamagedEntryOrANullTokenThrows) {
    // The text stops where a value is due, so the parser reaches its end too early.
    EncryptedPrefs::SetString("broken", "{\"a\": ");
    EXPECT_THROW(Utils::GetJson("broken"), ZOdirid::Data::Json::JsonException);
    EXPECT_THROW(Utils::SaveJson("nothing", nullptr), std::invalid_argument);
    // The null token is refused before anything is written, so the key does not come into being.
    EXPECT_FALSE(EncryptedPrefs::hasKey("nothing"));
}

TEST_F(UtilsJsonTest, GetLocalJsonReadsABuiltInTextAsset) {
    auto table = Utils::GetLocalJson("Tables/levelUnlockConfig");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->IsObject());
    EXPECT_THROW(Utils::GetLocalJson("Tables/NoSuchTable"), engine::res::MissingAssetError);
}
