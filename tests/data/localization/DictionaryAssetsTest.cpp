/*
 * Loads the game's own dictionaries through the script and prefab loaders and holds the results
 * against each other. The fixture's Load switches the language, empties the shared LocalizedDict,
 * fills it again and hands back a copy, so one test can keep several languages side by side. On
 * those copies the tests compare keys, placeholders and fallback texts between languages, and then
 * the texts listed in a JSON file under tools with the entries of the same keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "data/json/JObject.h"
#include "data/localization/LString.h"
#include "data/localization/Localization.h"
#include "data/localization/LocalizedDict.h"
#include "engine/core/Engine.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace {

// The game's own dictionaries, as a start-up in each language loads them.
class DictionaryAssetsTest : public testing::Test {
protected:
    // The returned map is a copy, so a later Load for another language leaves it as it was. A load
    // that logs an error fails the test, but the map still comes back for further checks.
    LocalizedDict::Map Load(LanguageEnum language) {
        Localization::SetLanguage(language);
        // Loading adds to whatever the map holds. Without this, keys of the language loaded before
        // would stay and hide a gap in the new one.
        LocalizedDict::Ins().UnLoad();
        testing_support::LogCapture log;
        LString::Load_ScriptText();
        LString::Load_UIPrefabText();
        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << ToString(language) << ": " << entry.message;
        return LocalizedDict::Ins().Dict;
    }

    // Collects the argument numbers only: "{0:N0} of {1}" gives {"0", "1"}. Being a set, it
    // ignores order and repeats, so a translation may move a placeholder or use it twice.
    static std::set<std::string> Placeholders(const std::string& text) {
        static const std::regex placeholder(R"(\{(\d+)(:[^}]*)?\})");
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
        return found;
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
};

}  // namespace

TEST_F(DictionaryAssetsTest, EnglishAndChineseHaveATextForEveryKeyWithTheSamePlaceholders) {
    const LocalizedDict::Map english = Load(LanguageEnum::en);
    const LocalizedDict::Map chinese = Load(LanguageEnum::zh);
    EXPECT_EQ(english.size(), 163u);
    // The loop proves that Chinese has each English key. Together with the equal sizes checked
    // after it, neither language can have a key that the other lacks.
    for (const auto& [key, text] : english) {
        EXPECT_FALSE(text.empty()) << key;
        const auto translated = chinese.find(key);
        ASSERT_NE(translated, chinese.end()) << key;
        EXPECT_FALSE(translated->second.empty()) << key;
        EXPECT_EQ(Placeholders(text), Placeholders(translated->second)) << key;
    }
    EXPECT_EQ(chinese.size(), english.size());
    // These constants tie keys used by code to the asset files; a key renamed in the files alone
    // fails here.
    for (std::string_view key : {LString::TUTORIAL_16, LString::UI_DAILYITEM_SETDATA, LString::Hall_new,
                                 LString::DailyBonusDialog_Days_DayItem7_Bg_Text, LString::GAMECLIENT_RAZAVOLOGIN_REQUESTCALLBACK_1})
        EXPECT_TRUE(english.contains(std::string(key))) << key;
}

TEST_F(DictionaryAssetsTest, LanguagesWithoutAFolderOfTheirOwnShowEnglish) {
    const LocalizedDict::Map english = Load(LanguageEnum::en);
    for (LanguageEnum language : {LanguageEnum::zht, LanguageEnum::jp, LanguageEnum::kr})
        EXPECT_EQ(Load(language), english) << ToString(language);
}

TEST_F(DictionaryAssetsTest, TheConfigurationTablesTextsAreTheDictionariesTexts) {
    std::ifstream file(std::string(FK_SOURCE_ASSETS_DIR) + "/../tools/table_texts.json");
    ASSERT_TRUE(file);
    // The extra parentheses keep the compiler from reading this line as a function declaration.
    const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto tables = ZOdirid::Data::Json::JObject::Parse(json);
    ASSERT_TRUE(tables);
    const std::map<std::string, LanguageEnum> languages{{"en", LanguageEnum::en}, {"zh", LanguageEnum::zh}};
    for (const auto& [name, language] : languages) {
        const LocalizedDict::Map dict = Load(language);
        const auto texts = (*tables)[name]->AsObject();
        // Without the count, an empty table would pass, since the loop below would compare
        // nothing.
        EXPECT_EQ(texts->Count(), 28);
        for (const auto& [key, text] : texts->Members()) {
            const auto found = dict.find(key);
            ASSERT_NE(found, dict.end()) << name << " " << key;
            EXPECT_EQ(found->second, text->AsString()) << name << " " << key;
        }
    }
}
