#pragma once

#include <string>
#include <string_view>

#include "framework/LogColors.h"

// Rich-text wrappers for log lines.
class StringLoggingExtensions {
public:
    // "<color=red>message</color>"
    static std::string Colored(std::string_view message, LogColors logColor);
    // "<color=#ff0000>message</color>", the colour code as given.
    static std::string Colored(std::string_view message, std::string_view colorCode);
    // "<b>message</b>"
    static std::string Bold(std::string_view message);
    // "<i>message</i>"
    static std::string Italics(std::string_view message);
    // "<size=14>message</size>"
    static std::string Sized(std::string_view message, int size);
};
