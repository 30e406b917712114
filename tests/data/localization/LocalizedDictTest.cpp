/*
 * Follows dictionary files from the asset folders into the LocalizedDict and out again through
 * LocalizedUtil::T. Each LString loader reads one named file, from the language folder if it is
 * there, and adds its members to the one shared map. So the order of the loads decides which text
 * a repeated key ends up with. The other tests feed missing, blank, damaged or wrongly typed files
 * and check what is logged, what is thrown and what remains in the map.
 */
#include <gtest/gtest.h>

#include "data/json/JInvalidTypeException.h"
#include "data/json/JsonException.h"
#include "data/localization/LString.h"
#include "data/localization/Localization.h"
#include "data/localization/LocalizedUtil.h"
#include "data/resources/ResManagerFixture.h"
#include "support/LogCapture.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace {

class LocalizedDictTest : public testing_support::ResManagerFixture {
protected:
    void SetUp() override {
        ResManagerFixture::SetUp();
        Localization::SetLanguage(LanguageEnum::en);
    }
    static const LocalizedDict::Map& Dict() { return LocalizedDict::Ins().Dict; }
};

}  // namespace

TEST_F(LocalizedDictTest, TheLanguageFolderIsPreferredAndTheLaterDuplicateWins) {
    PutAsset("ScriptText.json", R"({"Close": "plain"})");
    PutAsset("en/ScriptText.json", R"({"Close": "Closed", "Shared": "from script"})");
    // "Shared" is in both files. Prefab texts load second, so "from prefab" replaces "from script"
    // and the replacement is logged.
    PutAsset("UIPrefabText.json", R"({"Shared": "from prefab", "Title": "Daily$$$Bonus"})");
    testing_support::LogCapture log;
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();

    EXPECT_EQ(LocalizedUtil::T("Close"), "Closed");
    EXPECT_EQ(LocalizedUtil::T("Shared"), "from prefab");
    EXPECT_EQ(LocalizedUtil::T("Title"), "Daily\r\nBonus");
    // Close, Shared and Title make three. The plain ScriptText is not merged in, as the one under
    // "en/" was found first.
    EXPECT_EQ(Dict().size(), 3u);
    EXPECT_EQ(log.Count("发现重复的keyShared,将替换该key对应的值"), 1);
}

TEST_F(LocalizedDictTest, AMissingFileIsLoggedAndAddsNothing) {
    testing_support::LogCapture log;
    LString::Load_DorviText();
    EXPECT_TRUE(Dict().empty());
    // ASSERT, because the next line takes the last log entry and needs one to exist.
    ASSERT_EQ(log.Count("没有找到当前语言对应的资源DorviText"), 1);
    EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
}

TEST_F(LocalizedDictTest, AMemberThatIsNoStringStopsTheLoadKeepingEarlierMembers) {
    // Members are stored in file order: "first" is in the map before the number 3 throws, and
    // "after" is not reached. A failed load is therefore not undone.
    PutAsset("ScriptText.json", R"({"first": "kept", "count": 3, "after": "never"})");
    EXPECT_THROW(LString::Load_ScriptText(), ZOdirid::Data::Json::JInvalidTypeException);
    EXPECT_EQ(LocalizedUtil::T("first"), "kept");
    EXPECT_EQ(Dict().count("after"), 0u);
}

TEST_F(LocalizedDictTest, DamagedOrEmptyFilesAddNothing) {
    PutAsset("ScriptText.json", R"({"a": )");
    // White space alone counts as an empty file, which is logged without throwing, unlike the
    // broken text before it and the array after it.
    PutAsset("UIPrefabText.json", "  ");
    PutAsset("DorviText.json", R"(["not", "an object"])");
    EXPECT_THROW(LString::Load_ScriptText(), ZOdirid::Data::Json::JsonException);
    testing_support::LogCapture log;
    LString::Load_UIPrefabText();
    EXPECT_TRUE(log.Contains("UIPrefabText is empty"));
    EXPECT_THROW(LString::Load_DorviText(), ZOdirid::Data::Json::JInvalidTypeException);
    EXPECT_TRUE(Dict().empty());
}

TEST_F(LocalizedDictTest, UnLoadEmptiesTheMap) {
    PutAsset("ScriptText.json", R"({"Close": "Closed"})");
    LString::Load_ScriptText();
    LocalizedDict::Ins().UnLoad();
    // With the entry gone, T falls back to the key itself; "Closed" would mean that the old text
    // was still there.
    EXPECT_EQ(LocalizedUtil::T("Close"), "Close");
}
