#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/localization/FormatArg.h"
#include "data/localization/LocalizedDict.h"

// Every text request of the game goes through here.
class LocalizedUtil {
public:
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

    // The localized text of key, formatted with the arguments when there are any (see LocalizedDict).
    template <class... Args>
    static std::string T(std::string_view key, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return LocalizedDict::Ins().Localized(key, list);
    }
    template <class... Args>
    static std::string ToLocalized(std::string_view key, const Args&... args) {
        return T(key, args...);
    }

    // Every "$$$" made a carriage return and line feed.
    static std::string RecoverNewLine(std::string_view text);
    // The reverse: carriage return and line feed, then a lone carriage return, then a lone line feed,
    // each made "$$$".
    static std::string ReplaceNewLine(std::string_view text);
    // Whether any character lies from U+4E00 to U+9FA5.
    static bool ContainChinese(std::string_view text);
    // That, or any ASCII letter.
    static bool ContainChineseOrEnglish(std::string_view text);
};
