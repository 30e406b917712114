/*
 * Checks TimeUtil at fixed instants: the start of the local day in several time zones, and the
 * text made from a timestamp in UTC. The day test sets both the zone and clock_ for each case, so
 * the machine's own settings don't matter.
 */
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "progress/UI/TimeUtil.h"

namespace {

using UI::TimeUtil;

// Puts the process in a time zone for the life of the object, then restores the one before.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because the setenv below may invalidate the pointer from getenv.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ value.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, in which case the destructor removes it again.
    std::optional<std::string> previous_;
};

class TimeUtilTest : public progress_test::EngineFixture {};

TEST_F(TimeUtilTest, TodayStartsAtLocalMidnightAlsoOnDaylightSavingChangeDays) {
    struct Case {
        const char* what;
        const char* zone;
        std::int64_t now;
        // On a change day the clock reading is not the time elapsed. At 03:00 EDT only 1710054000
        // - 1710046800 = 7200 seconds have passed, so subtracting three hours would land an hour
        // too early. The fall back day lasts 90000 seconds, or 25 hours.
        std::int64_t midnight;
    };
    const std::vector<Case> cases{
        {"Shanghai, 2024-05-01 12:00", "Asia/Shanghai", 1714536000, 1714492800},
        {"Shanghai, 2024-05-01 00:00:00", "Asia/Shanghai", 1714492800, 1714492800},
        {"Shanghai, 2024-05-01 23:59:59", "Asia/Shanghai", 1714579199, 1714492800},
        {"Shanghai, 2040-06-01 08:00", "Asia/Shanghai", 2222121600, 2222092800},
        {"New York spring forward, 01:59:59 EST", "America/New_York", 1710053999, 1710046800},
        {"New York spring forward, 03:00 EDT", "America/New_York", 1710054000, 1710046800},
        {"New York spring forward, 23:30 EDT", "America/New_York", 1710127800, 1710046800},
        {"New York fall back, 01:30 EDT", "America/New_York", 1730611800, 1730606400},
        {"New York fall back, 01:30 EST", "America/New_York", 1730615400, 1730606400},
        {"New York fall back, 23:59:59 EST", "America/New_York", 1730696399, 1730606400},
        {"New York after fall back, 00:00 EST", "America/New_York", 1730696400, 1730696400},
        {"New York spring forward 2040, 12:00 EDT", "America/New_York", 2215094400, 2215054800},
        {"New York fall back 2040, 12:00 EST", "America/New_York", 2235661200, 2235614400},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop, so each case starts from the original zone.
        ScopedTimeZone zone(c.zone);
        clock_->Set(static_cast<double>(c.now));
        EXPECT_EQ(TimeUtil::Timestamp(), c.now) << c.what;
        EXPECT_EQ(TimeUtil::TodayStamp(), c.midnight) << c.what;
    }
}

TEST(TimeUtil, FormatsUtcTimesAndDurations) {
    struct Case {
        std::int64_t timestamp;
        std::optional<std::string_view> format;
        const char* text;
    };
    // Minutes wrap at the hour, so 3600 gives 00:00. Times before 1970 and beyond 32 bits work
    // too. In the dotted format single letters and quotes come out unchanged.
    const std::vector<Case> cases{
        {0, std::nullopt, "1970-01-01 00:00:00"},
        {125, "mm:ss", "02:05"},
        {3599, "mm:ss", "59:59"},
        {3600, "mm:ss", "00:00"},
        {-1, std::nullopt, "1969-12-31 23:59:59"},
        {2147483648, std::nullopt, "2038-01-19 03:14:08"},
        {4102444800, std::nullopt, "2100-01-01 00:00:00"},
        {1714536000, "dd.MM.yyyy HH'h' m s", "01.05.2024 04'h' m s"},
        {1714536000, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::FormatTime(c.timestamp, c.format), c.text) << c.timestamp;
    EXPECT_EQ(TimeUtil::FormatTimeSeconds(125), "02:05");
    EXPECT_EQ(TimeUtil::FormatTimeSeconds(125, "ss"), "05");
}

}  // namespace
