/*
 * Checks how the device's locale name is found and mapped to a game language. Tests of the name
 * replace the variable lookup with a map, so the real environment plays no part, while the
 * language mapping is a plain table of names.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/localization/DeviceLocale.h"

using ZOdirid::Localization::DeviceLocale;
using ZOdirid::Localization::LanguageEnum;

namespace {

class DeviceLocaleTest : public testing::Test {
protected:
    // The source is static and would carry over into later tests, so it is cleared after each one.
    void TearDown() override { DeviceLocale::SetSource({}); }

    void SetEnvironment(std::map<std::string, std::string> variables) {
        // The lookup owns the map, because it is called after SetEnvironment has returned.
        DeviceLocale::SetSource([variables = std::move(variables)](std::string_view name) {
            const auto found = variables.find(std::string(name));
            // An unset variable reads as empty, just like one set to "".
            return found == variables.end() ? std::string() : found->second;
        });
    }
};

}  // namespace

TEST_F(DeviceLocaleTest, NameIsTheFirstNonEmptyOfLcAllLcMessagesAndLang) {
    // The empty LC_ALL is passed over, and LC_MESSAGES wins over LANG.
    SetEnvironment({{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(DeviceLocale::Name(), "ja_JP.UTF-8");
    SetEnvironment({{"LC_ALL", "ko_KR"}, {"LC_MESSAGES", "ja_JP.UTF-8"}});
    EXPECT_EQ(DeviceLocale::Name(), "ko_KR");
    SetEnvironment({{"LANG", "fr_FR"}});
    EXPECT_EQ(DeviceLocale::Name(), "fr_FR");
    SetEnvironment({});
    EXPECT_EQ(DeviceLocale::Name(), "");
}

TEST_F(DeviceLocaleTest, LocaleNamesMapToTheGamesLanguages) {
    struct Case {
        const char* locale;
        LanguageEnum language;
    };
    // Encoding and modifier suffixes don't count, nor does letter case. For Chinese the script
    // outranks the region: zh_SG is zh, but zh_Hant_SG is zht. Languages not offered, "C", "POSIX"
    // and the empty name all give unkonwn.
    const Case cases[] = {
        {"zh_CN.UTF-8", LanguageEnum::zh},   {"zh", LanguageEnum::zh},           {"zh_SG", LanguageEnum::zh},
        {"zh_TW.UTF-8", LanguageEnum::zht},  {"zh_HK", LanguageEnum::zht},       {"zh_MO.Big5", LanguageEnum::zht},
        {"zh_Hant_SG", LanguageEnum::zht},   {"en_US.UTF-8", LanguageEnum::en},  {"en_GB", LanguageEnum::en},
        {"fr_CA", LanguageEnum::fr},         {"vi_VN", LanguageEnum::vi},        {"ja_JP.eucJP", LanguageEnum::jp},
        {"ko_KR.UTF-8", LanguageEnum::kr},   {"de_DE@euro", LanguageEnum::de},   {"ru_RU", LanguageEnum::ru},
        {"pt_BR", LanguageEnum::pt},         {"es_MX", LanguageEnum::es},        {"it_IT", LanguageEnum::it},
        {"nl_NL", LanguageEnum::nl},         {"EN_us", LanguageEnum::en},        {"pl_PL", LanguageEnum::unkonwn},
        {"C", LanguageEnum::unkonwn},        {"POSIX", LanguageEnum::unkonwn},   {"", LanguageEnum::unkonwn},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceLocale::LanguageOf(c.locale), c.language) << c.locale;
}
