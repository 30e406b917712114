#pragma once

#include <cstdint>

namespace engine {

// The wall clock. The engine holds one (the system clock unless a test installs a FakeClock).
class Clock {
public:
    virtual ~Clock() = default;
    // Now, in Unix seconds.
    virtual std::int64_t UnixSeconds() const = 0;

    // The local midnight that starts the day of the given instant, in Unix seconds, through the
    // process's local time zone (TZ).
    static std::int64_t LocalMidnight(std::int64_t unixSeconds);
    // The running engine's clock.
    static Clock& Current();
};

class SystemClock : public Clock {
public:
    std::int64_t UnixSeconds() const override;
};

// A clock that moves only when told to (tests, the headless runner).
class FakeClock : public Clock {
public:
    explicit FakeClock(double unixSeconds = 1'700'000'000) : now_(unixSeconds) {}
    std::int64_t UnixSeconds() const override;
    double Now() const { return now_; }
    void Set(double unixSeconds) { now_ = unixSeconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace engine
