/*
 * Checks when local notifications are scheduled, and for what time, with the clock fixed at 21:30
 * in Shanghai and a host that records its calls. A NotificationTime is turned into Unix
 * milliseconds, either as a local time of today or as an offset from now. Pausing the engine sends
 * the repeating messages to the host and resuming clears them, while Send schedules a single
 * message at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <memory>
#include <optional>
#include <string>

#include "client/GameClient/Client.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "support/FreshDataDir.h"
#include "support/ScriptedHost.h"

namespace {

using GameClient::Client;
using GameClient::NotificationInfo;
using GameClient::NotificationTime;

constexpr double k2130Shanghai = 1798378200;  // 2026-12-27 21:30:00 in Asia/Shanghai (UTC+8)
// 5400 seconds before k2130Shanghai, and the next constant is 1800 seconds before it.
constexpr std::int64_t k2000Shanghai = 1798372800;
constexpr std::int64_t k2100Shanghai = 1798376400;

// The client on a scripted host, in Shanghai's time zone at 21:30.
class NotificationModuleTest : public testing::Test {
protected:
    NotificationModuleTest() {
        // The optional tells a TZ that was unset from one that was set to an empty text, so the
        // destructor can restore either state.
        if (const char* tz = getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "Asia/Shanghai", 1);
        // Makes the C library read TZ again, so the local times computed later follow the new
        // zone.
        tzset();
        engine::EngineOptions options;
        options.clock = std::make_unique<engine::FakeClock>(k2130Shanghai);
        options.dataDir = testing_support::FreshDataDir();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
        auto host = std::make_unique<testing_support::ScriptedHost>();
        host_ = host.get();
        engine::platform::Host::Set(std::move(host));
        Client::Create().Init({});
        // One frame takes in the host's answer to "init" and the next runs its handler, which
        // finishes the start.
        runner_->Frames(2);
    }
    ~NotificationModuleTest() override {
        // The runner refers to the engine and so goes first; the zone is restored last, for the
        // other tests in this process.
        runner_.reset();
        engine_.reset();
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // The index counts the calls since the test began, not since the last pause. The result is in
    // milliseconds.
    std::int64_t ScheduledAt(std::size_t index) const {
        return std::get<std::int64_t>(host_->CallsOf("localNotification").at(index).args.at(2));
    }

    std::optional<std::string> savedTz_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
    testing_support::ScriptedHost* host_ = nullptr;
};

TEST_F(NotificationModuleTest, TimesAreTodaysLocalTimeOrSecondsFromNow) {
    struct Case {
        NotificationTime time;
        std::int64_t expected;  // Unix seconds
        const char* why;
    };
    // A time of day that has passed stays on today and is not moved to tomorrow. One hour after
    // 21:30 is 22:30.
    const Case cases[] = {
        {{.Hour = 20}, k2000Shanghai, "20:00 today, already past"},
        {{}, k2100Shanghai, "the current hour, minutes and seconds 0"},
        {{.AddSecond = 3600}, static_cast<std::int64_t>(k2130Shanghai) + 3600, "an hour from now"},
    };
    // Copied on purpose, since ToTimeMillis writes the hour and minute it took back into the
    // object.
    for (Case c : cases) EXPECT_EQ(c.time.ToTimeMillis(), c.expected * 1000) << c.why;
    NotificationTime keeps;
    keeps.ToTimeMillis();
    EXPECT_EQ(keeps.Hour, 21) << "the hour taken is kept for later schedulings";
    EXPECT_EQ(keeps.Minute, 0);
}

TEST_F(NotificationModuleTest, PauseSchedulesTheRepeatingMessagesAndResumeClearsThem) {
    Client& client = *Client::Ins();
    EXPECT_EQ(host_->CallsOf("cleanNotification").size(), 1u) << "the start clears";
    engine_->SetPaused(true);
    EXPECT_TRUE(host_->CallsOf("localNotification").empty()) << "no repeating messages: nothing sent";
    engine_->SetPaused(false);
    EXPECT_EQ(host_->CallsOf("cleanNotification").size(), 2u);

    auto evening = std::make_shared<NotificationInfo>(NotificationInfo{"Kitchen", "Your customers wait", {.Hour = 20}});
    client.Notification.AddRepeat(evening);
    client.Notification.AddRepeat(evening);
    engine_->SetPaused(true);
    const auto scheduled = host_->CallsOf("localNotification");
    ASSERT_EQ(scheduled.size(), 1u) << "the same message once";
    EXPECT_EQ(std::get<std::string>(scheduled[0].args[0]), "Kitchen");
    EXPECT_EQ(std::get<std::string>(scheduled[0].args[1]), "Your customers wait");
    EXPECT_EQ(ScheduledAt(0), k2000Shanghai * 1000);
    EXPECT_TRUE(std::get<bool>(scheduled[0].args[3]));
    engine_->SetPaused(false);

    NotificationInfo once{"Stamina", "Full again", {.AddSecond = 1800}};
    client.Notification.Send(once);
    // Index 1, because the pause above made call 0. 1800 seconds after 21:30 is 22:00, and the
    // last argument is false as this message does not repeat.
    EXPECT_EQ(ScheduledAt(1), (static_cast<std::int64_t>(k2130Shanghai) + 1800) * 1000);
    EXPECT_FALSE(std::get<bool>(host_->CallsOf("localNotification").at(1).args[3]));
}

}  // namespace
