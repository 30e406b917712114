/*
 * Turns a notification's time fields into a local calendar time, and that into Unix milliseconds.
 */
#include "client/GameClient/NotificationTime.h"

#include "engine/core/Clock.h"

namespace GameClient {

std::tm NotificationTime::ToDateTime() {
    const std::time_t now = static_cast<std::time_t>(engine::Clock::Current().UnixSeconds());
    std::tm local{};
    if (AddSecond != 0) {
        const std::time_t later = now + AddSecond;
        localtime_r(&later, &local);
        return local;
    }
    localtime_r(&now, &local);
    // With all fields at -1, a first call at 14:20 gives 14:00:00 and stores Hour 14, so a call at
    // 16:05 again gives 14:00:00.
    if (Hour == -1) Hour = local.tm_hour;
    if (Minute == -1) Minute = 0;
    if (Second == -1) Second = 0;
    local.tm_hour = Hour;
    local.tm_min = Minute;
    local.tm_sec = Second;
    // The zone's own rule decides summer time for that moment.
    local.tm_isdst = -1;
    return local;
}

std::int64_t NotificationTime::ToTimeMillis() {
    std::tm local = ToDateTime();
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

}  // namespace GameClient
