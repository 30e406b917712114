/*
 * Checks the static Localization state: the current language, the path prefix and culture that
 * follow from it, and the listeners told about each setting. Setting a language updates all of
 * these together and writes one log line. The state belongs to no object but is reset with the
 * engine, so a test starts from unkonwn with an empty prefix. ParseLanguage, which turns names
 * into enum values, is checked apart from that state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/localization/Localization.h"
#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "support/LogCapture.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace {

// Each test runs on a fresh engine, whose teardown puts the language back to unkonwn.
class LocalizationTest : public testing::Test {
protected:
    engine::Engine engine_;
};

}  // namespace

TEST_F(LocalizationTest, StartsUnknownWithAnEmptyPrefix) {
    EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
    EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), "UI/MainBoard");
}

TEST_F(LocalizationTest, SettingTheLanguageLogsItSetsThePrefixAndTheCulture) {
    struct Case {
        LanguageEnum language;
        const char* prefix;
        const char* culture;
    };
    // The prefix is the enum's name with a slash, except for unkonwn, which has none. The culture
    // is a separate choice: zht uses zh-TW, vi uses fr-FR, and unkonwn returns to en-US.
    const Case cases[] = {
        {LanguageEnum::zh, "zh/", "zh-CN"},  {LanguageEnum::zht, "zht/", "zh-TW"}, {LanguageEnum::en, "en/", "en-US"},
        {LanguageEnum::vi, "vi/", "fr-FR"},  {LanguageEnum::jp, "jp/", "ja-JP"},   {LanguageEnum::kr, "kr/", "ko-KR"},
        {LanguageEnum::de, "de/", "de-DE"},  {LanguageEnum::nl, "nl/", "nl-NL"},   {LanguageEnum::unkonwn, "", "en-US"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the count at one line per setting.
        testing_support::LogCapture log;
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::Language(), c.language);
        EXPECT_EQ(Localization::CurrentPath(), c.prefix);
        EXPECT_EQ(Localization::ConvertAssetPath("ScriptText"), std::string(c.prefix) + "ScriptText");
        EXPECT_EQ(engine::Culture::Current().Name(), c.culture);
        EXPECT_EQ(log.Count("设置语言:" + std::string(ToString(c.language))), 1);
    }
}

TEST_F(LocalizationTest, EverySettingAnnouncesOldAndNewLanguageEvenWhenUnchanged) {
    std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
    Localization::OnLanguageChanged.Add([&](LanguageEnum from, LanguageEnum to) { changes.emplace_back(from, to); });
    // Init announces the change just as SetLanguage does, so it gives the first pair, from unkonwn
    // to zh.
    Localization::Init(LanguageEnum::zh);
    Localization::SetLanguage(LanguageEnum::zh);
    Localization::SetLanguage(LanguageEnum::en);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(LanguageEnum::unkonwn, LanguageEnum::zh),
                                              std::pair(LanguageEnum::zh, LanguageEnum::zh),
                                              std::pair(LanguageEnum::zh, LanguageEnum::en)));
}

TEST_F(LocalizationTest, LanguageNamesParseByName) {
    using ZOdirid::Localization::ParseLanguage;
    // The second argument makes the match ignore case: "ZH" is zh with it and no language without
    // it.
    EXPECT_EQ(ParseLanguage("ZH", true), LanguageEnum::zh);
    EXPECT_EQ(ParseLanguage("ZH", false), std::nullopt);
    EXPECT_EQ(ParseLanguage("zht", false), LanguageEnum::zht);
    // unkonwn is a valid name, so a caller gets a value rather than nullopt and must treat it as
    // "no language" itself.
    EXPECT_EQ(ParseLanguage("unkonwn", false), LanguageEnum::unkonwn);
    // Digits are not taken as an enum's number; they fail like an unknown name.
    EXPECT_EQ(ParseLanguage("1000", true), std::nullopt);
    EXPECT_EQ(ParseLanguage("", true), std::nullopt);
}

// Uses plain TEST, since the fixture would keep an engine of its own alive around the two made
// here.
TEST(LocalizationReset, ANewEngineStartsWithoutLanguageListenersOrCulture) {
    int calls = 0;
    {
        // The first engine must be gone before the second starts, for its teardown is what clears
        // the language, the culture and the listeners.
        engine::Engine first;
        Localization::OnLanguageChanged.Add([&calls](LanguageEnum, LanguageEnum) { ++calls; });
        Localization::SetLanguage(LanguageEnum::de);
        EXPECT_EQ(calls, 1);
    }
    engine::Engine second;
    EXPECT_EQ(Localization::Language(), LanguageEnum::unkonwn);
    EXPECT_EQ(engine::Culture::Current().Name(), "en-US");
    Localization::SetLanguage(LanguageEnum::en);
    // Still one call: the listener added under the first engine did not hear the setting made
    // under the second.
    EXPECT_EQ(calls, 1);
}
