/*
 * Takes the current time from the engine clock and writes timestamps as text by replacing letter
 * groups in a pattern. The start of the day follows the local time zone but the text is in UTC, so
 * a formatted TodayStamp shows midnight only where the two agree.
 */
#include "progress/UI/TimeUtil.h"

#include <array>
#include <chrono>

#include "engine/core/Clock.h"
#include "framework/DecimalText.h"

namespace UI {
namespace {

// The date and time fields of a UTC instant.
struct UtcFields {
    std::int64_t year;
    unsigned month, day;
    std::int64_t hour, minute, second;
};

UtcFields Fields(std::int64_t timestamp) {
    using namespace std::chrono;
    const sys_seconds instant{seconds{timestamp}};
    // Rounds down instead of toward zero, so the time of day is never negative: timestamp -1 falls
    // on 1969-12-31 at 23:59:59.
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{instant - day};
    return {int{date.year()}, unsigned{date.month()}, unsigned{date.day()}, time.hours().count(),
            time.minutes().count(), time.seconds().count()};
}

// The width is a minimum: 7 at width 2 gives "07", while 125 keeps its three digits. The sign
// stands before the zeros and is not counted, so -5 at width 4 gives "-0005".
void AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    if (value < 0) out += '-';
    const std::string digits = DecimalText(value < 0 ? -value : value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

std::int64_t TimeUtil::Timestamp() { return engine::Clock::Current().UnixSeconds(); }

std::int64_t TimeUtil::TodayStamp() { return engine::Clock::LocalMidnight(Timestamp()); }

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::optional<std::string_view> format) {
    const std::string_view pattern = format.value_or("yyyy-MM-dd HH:mm:ss");
    const UtcFields time = Fields(timestamp);
    const std::array<std::pair<std::string_view, std::int64_t>, 6> fields{{{"yyyy", time.year},
                                                                          {"MM", time.month},
                                                                          {"dd", time.day},
                                                                          {"HH", time.hour},
                                                                          {"mm", time.minute},
                                                                          {"ss", time.second}}};
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        bool matched = false;
        // Matching respects case, which keeps MM (month) apart from mm (minutes). A group has to
        // be complete, so a single "d" is copied as it stands. The length of the group is both the
        // padding width and the step through the pattern.
        for (const auto& [letters, value] : fields) {
            if (!pattern.substr(at).starts_with(letters)) continue;
            AppendPadded(out, value, letters.size());
            at += letters.size();
            matched = true;
            break;
        }
        // Everything else is copied, ":" too: it is the time separator of every language of the game.
        if (!matched) out += pattern[at++];
    }
    return out;
}

std::string TimeUtil::FormatTimeSeconds(std::int64_t timestamp, std::optional<std::string_view> format) {
    // For example, 3725 seconds is 01:02:05, and the default format gives "02:05" without the
    // hour.
    return FormatTime(timestamp, format.value_or("mm:ss"));
}

}  // namespace UI
