/*
 * Reads the device's locale name and maps locale names to the game's languages. Name asks the
 * current source for its variables in order of precedence, while LanguageOf depends only on its
 * argument: Split trims and lower-cases it, then Chinese is decided by script or region and other
 * languages by a table. The source is one process-wide object, replaced through SetSource.
 */
#include "data/localization/DeviceLocale.h"

#include <cstdlib>
#include <utility>

#include "engine/core/StaticReset.h"

namespace ZOdirid::Localization {

namespace {

std::string ProcessEnvironment(std::string_view variable) {
    // The copy supplies the terminating null that getenv needs and a string_view does not promise.
    const char* value = std::getenv(std::string(variable).c_str());
    return value ? value : "";
}

DeviceLocale::Source& CurrentSource() {
    // Being local to the function, the source is constructed on first use, whatever the order of
    // static initialisation across files.
    static DeviceLocale::Source source = &ProcessEnvironment;
    return source;
}

void ResetSource() { DeviceLocale::SetSource({}); }
engine::StaticReset resetSource{&ResetSource};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// The locale's parts before the codeset and modifier: "zh_Hant_TW" gives {"zh", "hant_tw"}.
struct LocaleParts {
    std::string language;
    std::string rest;
};

LocaleParts Split(std::string_view locale) {
    // Without a codeset or modifier the search gives npos, and substr keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {Lowered(locale), ""};
    return {Lowered(locale.substr(0, separator)), Lowered(locale.substr(separator + 1))};
}

bool IsTraditionalChinese(std::string_view rest) {
    // A prefix test, so "hant_hk" matches too. Regions must match whole: "hans_tw" stays
    // Simplified.
    if (rest.starts_with("hant")) return true;
    return rest == "tw" || rest == "hk" || rest == "mo";
}

}  // namespace

std::string DeviceLocale::Name() {
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = CurrentSource()(variable);
        if (!value.empty()) return value;
    }
    return {};
}

LanguageEnum DeviceLocale::LanguageOf(std::string_view locale) {
    const LocaleParts parts = Split(locale);
    if (parts.language == "zh") return IsTraditionalChinese(parts.rest) ? LanguageEnum::zht : LanguageEnum::zh;
    static constexpr std::pair<std::string_view, LanguageEnum> kLanguages[] = {
        {"en", LanguageEnum::en}, {"fr", LanguageEnum::fr}, {"vi", LanguageEnum::vi}, {"ja", LanguageEnum::jp},
        {"ko", LanguageEnum::kr}, {"de", LanguageEnum::de}, {"ru", LanguageEnum::ru}, {"pt", LanguageEnum::pt},
        {"es", LanguageEnum::es}, {"it", LanguageEnum::it}, {"nl", LanguageEnum::nl},
    };
    for (const auto& [code, language] : kLanguages)
        if (parts.language == code) return language;
    return LanguageEnum::unkonwn;
}

void DeviceLocale::SetSource(Source source) {
    CurrentSource() = source ? std::move(source) : Source(&ProcessEnvironment);
}

}  // namespace ZOdirid::Localization
