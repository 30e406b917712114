#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"

namespace {
// Sets TZ for one test and puts the old value back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_.empty()) unsetenv("TZ");
        else setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};
}  // namespace

TEST(Clock, LocalMidnightFollowsTheLocalTimeZone) {
    struct Case {
        const char* zone;
        std::int64_t instant;
        std::int64_t midnight;
    };
    // 2023-11-14 22:13:20 UTC.
    const Case cases[] = {
        {"UTC", 1'700'000'000, 1'699'920'000},
        {"Asia/Shanghai", 1'700'000'000, 1'699'977'600},      // already the 15th there
        {"America/New_York", 1'700'000'000, 1'699'938'000},   // still the 14th, at UTC-5
        {"Asia/Shanghai", 1'699'977'600, 1'699'977'600},      // midnight itself
        {"Europe/Berlin", 1'679'796'000, 1'679'785'200},      // 2023-03-26, the day summer time begins
    };
    for (const Case& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(engine::Clock::LocalMidnight(c.instant), c.midnight) << c.zone << " " << c.instant;
    }
}

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    engine::FakeClock clock(100.75);
    EXPECT_EQ(clock.UnixSeconds(), 100);
    clock.Advance(0.5);
    EXPECT_EQ(clock.UnixSeconds(), 101);
    clock.Set(5);
    EXPECT_EQ(clock.UnixSeconds(), 5);
}
