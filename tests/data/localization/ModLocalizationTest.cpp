/*
 * Runs the start-up component ModLocalization and checks which language it picks and what it
 * prepares for it. The choice goes from the encrypted "lang" preference to the override file
 * language.txt and last to the device's locale. Run builds each situation in that light: it places
 * or removes the file, starts a new engine, stores the preference, fakes the device, then creates
 * the component and runs one frame. After that the tests look at the language, culture,
 * dictionaries, log and font hook.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "data/localization/DeviceLocale.h"
#include "data/localization/Localization.h"
#include "data/localization/LocalizedUtil.h"
#include "data/localization/ModLocalization.h"
#include "data/resources/ResManagerFixture.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Culture.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Fonts.h"
#include "support/LogCapture.h"
#include "ui/widgets/TextFontReassign.h"

using ZOdirid::Localization::DeviceLocale;
using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace ZOdirid::Localization {
// GoogleTest finds this by the enum's namespace and then prints a failed comparison with language
// names instead of numbers.
void PrintTo(LanguageEnum language, std::ostream* out) { *out << ToString(language); }
}  // namespace ZOdirid::Localization

namespace {

// One start-up situation and the language expected from it. An absent stored or override value
// means no preference or no file, which differs from one that is there but unusable.
struct Choice {
    const char* what;
    std::optional<std::string> stored;    // the encrypted "lang"
    std::optional<std::string> override;  // the text of language.txt
    std::string locale;                   // the device's LANG
    LanguageEnum language;
};

class ModLocalizationTest : public testing_support::ResManagerFixture {
protected:
    // The stored language is enciphered with the game's key asset.
    void SetUp() override {
        // Opened as binary so that the key reaches the asset folder byte for byte.
        std::ifstream key(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "AESKey.json", std::ios::binary);
        PutAsset("AESKey.json", std::string(std::istreambuf_iterator<char>(key), std::istreambuf_iterator<char>()));
        ResManagerFixture::SetUp();
    }
    // The source is static and would outlive the test, so the faked device is taken away again.
    void TearDown() override { DeviceLocale::SetSource({}); }

    // A fresh run (each engine has a fresh preference store) with the given saves, override file and device, up to the end of the first frame.
    void Run(const Choice& c) {
        const std::filesystem::path file = assets_.Path() / "streaming/language.txt";
        // A file left by the previous row would otherwise take part in this one.
        std::filesystem::remove(file);
        if (c.override) Put(file, *c.override);
        Start({});
        // Must come after Start, because the new engine's preference store begins empty.
        if (c.stored) ZOdirid::Security::EncryptedPrefs::SetString("lang", *c.stored);
        // The locale is copied into the function, which stays in place after Run returns and a
        // temporary Choice is gone. Other variables than LANG read as empty.
        DeviceLocale::SetSource([locale = c.locale](std::string_view variable) {
            return variable == "LANG" ? locale : std::string();
        });
        engine::SceneObject::Create("ModLocalization")->AddComponent<ModLocalization>();
        runner_->Frames(1);
    }
};

}  // namespace

TEST_F(ModLocalizationTest, ChoosesTheStoredLanguageElseTheOverrideFileElseTheDevice) {
    // Stored names ignore case and are kept even outside the supported five, so "fr" stays fr;
    // unusable ones pass on to the next source. The override is trimmed but must match in case:
    // "ZH" names nothing and leaves the choice to the Korean device, while "de" is a known
    // language outside the five and ends as English at once.
    const Choice choices[] = {
        {"stored name in capitals", "ZH", std::nullopt, "de_DE.UTF-8", LanguageEnum::zh},
        {"stored language wins over the file", "zht", "en", "de_DE.UTF-8", LanguageEnum::zht},
        {"stored unsupported language is kept", "fr", std::nullopt, "zh_CN.UTF-8", LanguageEnum::fr},
        {"stored unkonwn counts as none", "unkonwn", std::nullopt, "ko_KR.UTF-8", LanguageEnum::kr},
        {"stored number is no name", "1000", std::nullopt, "ja_JP.UTF-8", LanguageEnum::jp},
        {"stored garbage is no name", "klingon", std::nullopt, "zh_CN.UTF-8", LanguageEnum::zh},
        {"override with a line feed", std::nullopt, "en\n", "zh_TW.UTF-8", LanguageEnum::en},
        {"override with white space around", std::nullopt, " \tjp \r\n", "de_DE", LanguageEnum::jp},
        {"override outside the five becomes English", std::nullopt, "de", "zh_CN.UTF-8", LanguageEnum::en},
        {"override naming unkonwn becomes English", std::nullopt, "unkonwn", "zh_CN.UTF-8", LanguageEnum::en},
        {"override in the wrong case falls to the device", std::nullopt, "ZH", "ko_KR.UTF-8", LanguageEnum::kr},
        {"German device becomes English", std::nullopt, std::nullopt, "de_DE.UTF-8", LanguageEnum::en},
        {"Traditional Chinese device", std::nullopt, std::nullopt, "zh_TW.UTF-8", LanguageEnum::zht},
        {"Simplified Chinese device", std::nullopt, std::nullopt, "zh_CN.UTF-8", LanguageEnum::zh},
        {"Korean device", std::nullopt, std::nullopt, "ko_KR.UTF-8", LanguageEnum::kr},
        {"no device language becomes English", std::nullopt, std::nullopt, "", LanguageEnum::en},
    };
    for (const Choice& c : choices) {
        Run(c);
        EXPECT_EQ(Localization::Language(), c.language) << c.what;
    }
}

TEST_F(ModLocalizationTest, AWrongOverrideFileIsLoggedAsAnError) {
    testing_support::LogCapture log;
    // "Deutsch" is no enum name, so it is reported. The last field is not read by Run; it only
    // completes the row.
    Run({"", std::nullopt, "Deutsch", "ja_JP", LanguageEnum::jp});
    EXPECT_TRUE(log.Contains("language.txt names no language: \"Deutsch\""));
}

TEST_F(ModLocalizationTest, StartUpSetsTheCultureAndLoadsBothDictionariesOfTheLanguage) {
    PutAsset("zh/ScriptText.json", R"({"Close": "打烊啦", "Coins": "{0:N0}"})");
    PutAsset("zh/UIPrefabText.json", R"({"PauseDialog_ContentBG_GoOnBtn_Text": "继续"})");
    // The plain file has another text for the same key, so a start-up that ignored the language
    // folder would show "Closed".
    PutAsset("ScriptText.json", R"({"Close": "Closed"})");
    testing_support::LogCapture log;
    Run({"", "zh", std::nullopt, "", LanguageEnum::zh});
    EXPECT_EQ(engine::Culture::Current().Name(), "zh-CN");
    // Each lookup takes a key from a different file, so both loads must have happened.
    EXPECT_EQ(LocalizedUtil::T("Close"), "打烊啦");
    EXPECT_EQ(LocalizedUtil::T("PauseDialog_ContentBG_GoOnBtn_Text"), "继续");
    EXPECT_EQ(log.Count("设置语言:zh"), 1);
    EXPECT_EQ(log.Count("本地化初始化完成..."), 1);
}

TEST_F(ModLocalizationTest, UnderTraditionalChineseTheRoundFontGivesWayToTheBuiltInOne) {
    using ZOdirid::UI::TextFontReassign;
    PutAsset("zht/Fonts/Title.json", R"({"name": "Title-zht.ttf"})");
    Run({"", std::nullopt, std::nullopt, "zh_TW.UTF-8", LanguageEnum::zht});
    ASSERT_TRUE(TextFontReassign::onFontReq);
    // The built-in font answers for this one path. Others go through the language folder, and a
    // path without an asset gives null.
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/cuyuan_bold"), engine::render::Fonts::Named("Arial.ttf"));
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/Title"), engine::render::Fonts::Named("Title-zht.ttf"));
    EXPECT_EQ(TextFontReassign::onFontReq("Fonts/Nothing"), nullptr);

    Localization::SetLanguage(LanguageEnum::en);
    // Changing the language does not by itself touch the hook here; CheckZht is called again and
    // removes it for English.
    ModLocalization::CheckZht();
    EXPECT_FALSE(TextFontReassign::onFontReq);
    // A complete start-up in English must end without a hook as well.
    Run({"", std::nullopt, std::nullopt, "en_US.UTF-8", LanguageEnum::en});
    EXPECT_FALSE(TextFontReassign::onFontReq);
}
