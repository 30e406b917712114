/*
 * Holds the current language and derives from it the resource folder prefix and the culture.
 * SystemLang finds a language without storing it; SetLanguage stores one, and CurrentPath and
 * ConvertAssetPath follow it from then on. The two lookup tables are built on first use and stay
 * unchanged. Reset puts the shared state back to its start.
 */
#include "data/localization/Localization.h"

#include <optional>

#include "data/localization/DeviceLocale.h"
#include "data/resources/UResources.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"

namespace ZOdirid::Localization {

namespace {

constexpr std::string_view kDefaultCulture = "en-US";
constexpr std::string_view kOverrideFile = "language.txt";

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: in " en\r\n" first is 1 and the last is 2,
    // which gives 2 characters.
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

}  // namespace

LanguageEnum Localization::Language() { return _language; }

engine::StaticReset Localization::resetOnTeardown_{&Localization::Reset};

void Localization::SetLanguage(LanguageEnum language) {
    engine::Log::Info("设置语言:" + std::string(ToString(language)));
    const LanguageEnum old = _language;
    // Language and culture are both in place before the listeners run, so a listener that reloads
    // texts or resources already gets the new ones.
    _language = language;
    const auto culture = CultureInfos().find(language);
    engine::Culture::SetCurrent(engine::Culture::Get(culture != CultureInfos().end() ? culture->second : kDefaultCulture));
    if (!OnLanguageChanged.IsEmpty()) OnLanguageChanged(old, language);
}

// at throws std::out_of_range for a value outside the enumeration.
const std::string& Localization::CurrentPath() { return LanguagePath().at(_language); }

std::string Localization::ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

LanguageEnum Localization::SystemLang() {
    const Update::RequestPtr file = Update::UResources::LoadStreamingAsset(kOverrideFile);
    // The file is optional: without it the device language is used and no error is logged here. A
    // file whose text names no language logs an error first. The name must match in case, so "zht"
    // counts and "ZHT" does not.
    if (file->Error().empty()) {
        const std::string text = Trimmed(file->Text());
        if (const std::optional<LanguageEnum> named = ParseLanguage(text, false)) {
            engine::Log::Info(std::string(kOverrideFile) + " names \"" + text + "\": " + std::string(ToString(*named)));
            return *named;
        }
        engine::Log::Error(std::string(kOverrideFile) + " names no language: \"" + text + "\"; the device language is used");
    }
    const std::string locale = DeviceLocale::Name();
    const LanguageEnum language = DeviceLocale::LanguageOf(locale);
    engine::Log::Info("Device language \"" + locale + "\": " + std::string(ToString(language)));
    return language;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
    static const std::map<LanguageEnum, std::string> paths = [] {
        std::map<LanguageEnum, std::string> built;
        for (LanguageEnum language : kAllLanguages) built[language] = std::string(ToString(language)) + "/";
        // Replaces the "unkonwn/" the loop has just built, so that paths stay plain while no
        // language is set.
        built[LanguageEnum::unkonwn] = "";
        return built;
    }();
    return paths;
}

const std::map<LanguageEnum, std::string_view>& Localization::CultureInfos() {
    static const std::map<LanguageEnum, std::string_view> cultures{
        {LanguageEnum::zh, "zh-CN"}, {LanguageEnum::zht, "zh-TW"}, {LanguageEnum::en, "en-US"},
        {LanguageEnum::fr, "fr-FR"}, {LanguageEnum::vi, "fr-FR"},  {LanguageEnum::jp, "ja-JP"},
        {LanguageEnum::kr, "ko-KR"}, {LanguageEnum::de, "de-DE"},  {LanguageEnum::ru, "ru-RU"},
        {LanguageEnum::pt, "pt-PT"}, {LanguageEnum::es, "es-ES"},  {LanguageEnum::it, "it-IT"},
        {LanguageEnum::nl, "nl-NL"},
    };
    return cultures;
}

void Localization::Reset() {
    _language = LanguageEnum::unkonwn;
    // Listeners go too, or the next SetLanguage would still call them. The fields are set directly
    // because SetLanguage would notify.
    OnLanguageChanged.Clear();
    engine::Culture::SetCurrent(engine::Culture::Get(kDefaultCulture));
}

}  // namespace ZOdirid::Localization
