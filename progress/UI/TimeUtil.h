#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace UI {

// The current time and the start of today as Unix seconds, from the engine's clock and the local time
// zone, and time texts. All times are 64-bit, so nothing wraps in 2038.
class TimeUtil {
public:
    // Now, in Unix seconds.
    static std::int64_t Timestamp();
    // Today's local midnight, in Unix seconds: the start of the game's day.
    static std::int64_t TodayStamp();

    // The UTC date and time `timestamp` seconds after 1970-01-01 00:00, written in `format`:
    // yyyy year, MM month, dd day, HH hour 00 … 23, mm minutes, ss seconds, each zero-padded; every
    // other character is copied. Without a format, "yyyy-MM-dd HH:mm:ss". A duration in seconds
    // with "mm:ss" shows its minutes within the hour and its seconds.
    static std::string FormatTime(std::int64_t timestamp, std::optional<std::string_view> format = std::nullopt);
    // FormatTime with the default format "mm:ss".
    static std::string FormatTimeSeconds(std::int64_t timestamp, std::optional<std::string_view> format = std::nullopt);
};

}  // namespace UI
