/*
 * Supplies Unix time from the system or from a settable value, and finds local midnight by way of
 * calendar fields.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

// In UTC, 1,700,000,000 gives 1,699,920,000, which is 80,000 seconds earlier.
std::int64_t Clock::LocalMidnight(std::int64_t unixSeconds) {
    const std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&instant, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // let the zone say whether midnight falls in summer time
    return static_cast<std::int64_t>(std::mktime(&local));
}

Clock& Clock::Current() { return Engine::Current().GetClock(); }

std::int64_t SystemClock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Floor rounds down before 1970 too: -0.5 becomes -1, where a bare cast would give 0.
std::int64_t FakeClock::UnixSeconds() const { return static_cast<std::int64_t>(std::floor(now_)); }

}  // namespace engine
