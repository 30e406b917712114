#pragma once

#include <cstdint>
#include <ctime>

namespace GameClient {

// When a local notification shows: a time of day, or a number of seconds from the scheduling.
struct NotificationTime {
    int Hour = -1;       // -1: the current hour at the first scheduling
    int Minute = -1;     // -1: 0
    int Second = -1;     // -1: 0
    int AddSecond = 0;   // 0: a time of day; else that many seconds after the scheduling

    // The local date-time: now plus AddSecond, or today at Hour:Minute:Second (also when that has
    // passed). The -1 fields take their values here and keep them for later schedulings.
    std::tm ToDateTime();
    // The same in Unix milliseconds, through the process's time zone.
    std::int64_t ToTimeMillis();
};

}  // namespace GameClient
