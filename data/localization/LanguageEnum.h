#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZOdirid::Localization {

// The game's languages. A member's name is also the name of its resource folder.
enum class LanguageEnum : std::int32_t {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
};

// Every member, in order of value.
inline constexpr LanguageEnum kAllLanguages[] = {
    LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr,
    LanguageEnum::vi,      LanguageEnum::jp, LanguageEnum::kr,  LanguageEnum::de, LanguageEnum::ru,
    LanguageEnum::pt,      LanguageEnum::es, LanguageEnum::it,  LanguageEnum::nl,
};

// The member's name ("zht"); empty for a value outside the enumeration.
std::string_view ToString(LanguageEnum language);
// The member of that name, the letter case significant or not; nothing for any other text (numbers
// included).
std::optional<LanguageEnum> ParseLanguage(std::string_view name, bool ignoreCase);

}  // namespace ZOdirid::Localization
