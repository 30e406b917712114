#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/localization/LanguageEnum.h"

namespace ZOdirid::Localization {

// The device's language, from the locale of its messages.
class DeviceLocale {
public:
    // Reads an environment variable; empty when it is unset.
    using Source = std::function<std::string(std::string_view variable)>;

    // The first non-empty of LC_ALL, LC_MESSAGES and LANG ("de_DE.UTF-8"); empty when all are.
    static std::string Name();
    // The game's language for a locale name (language[_territory][.codeset][@modifier]): Chinese is
    // Traditional in Taiwan, Hong Kong and Macao or with the Hant script, else Simplified; a language
    // the game has no member for, and "C" or "POSIX", give unkonwn.
    static LanguageEnum LanguageOf(std::string_view locale);

    // Tests read a made-up environment; an empty source restores the process environment.
    static void SetSource(Source source);
};

}  // namespace ZOdirid::Localization
