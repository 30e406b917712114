/*
 * Turns languages into their names and names back into languages. ParseLanguage has no table of
 * its own: it compares the text with ToString of each member of kAllLanguages, so a new language
 * needs both a case there and an entry in that list.
 */
#include "data/localization/LanguageEnum.h"

#include <algorithm>

namespace ZOdirid::Localization {

namespace {

// Changes ASCII letters alone and does not depend on the C locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::string_view ToString(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::unkonwn: return "unkonwn";
        case LanguageEnum::zh: return "zh";
        case LanguageEnum::zht: return "zht";
        case LanguageEnum::en: return "en";
        case LanguageEnum::fr: return "fr";
        case LanguageEnum::vi: return "vi";
        case LanguageEnum::jp: return "jp";
        case LanguageEnum::kr: return "kr";
        case LanguageEnum::de: return "de";
        case LanguageEnum::ru: return "ru";
        case LanguageEnum::pt: return "pt";
        case LanguageEnum::es: return "es";
        case LanguageEnum::it: return "it";
        case LanguageEnum::nl: return "nl";
    }
    // Reached by a number cast to LanguageEnum that matches no case, such as 1234.
    return {};
}

std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase) {
    for (LanguageEnum language : kAllLanguages)
        if (SameName(ToString(language), name, ignoreCase)) return language;
    return std::nullopt;
}

}  // namespace ZOdirid::Localization
