/*
 * Tests when ads are hidden and what rectangle is sent for them. The fixture puts an engine on a
 * fake clock set to a Monday midnight and forces the process into UTC, so that hours and weekdays
 * come out the same on any machine. The window tests move that clock or feed in faulty JSON, and
 * the rectangle tests set the screen size themselves because the results are fractions of it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/GameClient/AdShowTime.h"
#include "client/GameClient/AdsModule.h"
#include "data/json/JIndexOutOfRangeException.h"
#include "data/json/JToken.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/LayoutRect.h"
#include "engine/gui/Screen.h"
#include "support/FreshDataDir.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"

namespace {

using GameClient::AdShowTime;
using ZOdirid::Data::Json::JToken;

constexpr std::int64_t kMondayMidnightUtc = 1704067200;  // 2024-01-01, a Monday

// An engine on a fake clock in the UTC time zone.
class AdPacingTest : public testing::Test {
protected:
    // The old TZ is copied into a string before setenv, which may invalidate the pointer from
    // getenv. tzset then makes the C library take up the new zone.
    AdPacingTest() {
        if (const char* tz = getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        engine::EngineOptions options;
        auto clock = std::make_unique<engine::FakeClock>(static_cast<double>(kMondayMidnightUtc));
        // The engine takes ownership of the clock in the next lines, so this raw pointer is valid
        // just as long as engine_ lives.
        clock_ = clock.get();
        options.clock = std::move(clock);
        options.dataDir = testing_support::FreshDataDir();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    ~AdPacingTest() override {
        // The engine goes first so that its shutdown still runs in UTC. A TZ that was not set
        // before is removed again, not left empty.
        engine_.reset();
        if (savedTz_) {
            setenv("TZ", savedTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    std::optional<std::string> savedTz_;
    engine::FakeClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AdPacingTest, TheHideWindowCoversItsDaysOfAMondayFirstWeekWithinItsHours) {
    struct Case {
        const char* window;
        std::set<int> days;  // 0 Sunday
        int fromHour, toHour;
    };
    // The windows count days from 1 for Monday to 7 for Sunday, unlike the expected sets. [6,2]
    // runs over the end of the week: Saturday, Sunday, Monday, Tuesday.
    const Case cases[] = {
        {"[[1,5],[9,18]]", {1, 2, 3, 4, 5}, 9, 18},
        {"[[6,2],[0,24]]", {6, 0, 1, 2}, 0, 24},
        {"[[3,3],[12,13]]", {3}, 12, 13},
    };
    for (const Case& c : cases) {
        // Built once per case before the clock moves, so IsShow has to consult the time at each
        // call.
        AdShowTime window(*JToken::Parse(c.window));
        for (int hourOfWeek = 0; hourOfWeek < 7 * 24; ++hourOfWeek) {
            clock_->Set(static_cast<double>(kMondayMidnightUtc + hourOfWeek * 3600));
            // The week starts on Monday, day 1: hour 150 gives (1 + 6) % 7 = 0, a Sunday, at 6
            // o'clock.
            const int day = (1 + hourOfWeek / 24) % 7, hour = hourOfWeek % 24;
            // The closing hour is outside the window: with [9,18] ads are hidden at 17 and shown
            // again at 18.
            const bool hidden = c.days.count(day) && hour >= c.fromHour && hour < c.toHour;
            EXPECT_EQ(window.IsShow(), !hidden) << c.window << " day " << day << " hour " << hour;
        }
    }
}

// Both inner lists need two numbers, and a shortage must surface in the constructor, not later in
// IsShow.
TEST_F(AdPacingTest, AWindowWithTooFewNumbersEndsWithTheIndexError) {
    for (const char* window : {"[[1,5]]", "[[1],[9,18]]", "[[1,5],[9]]", "[]"})
        EXPECT_THROW(AdShowTime(*JToken::Parse(window)), ZOdirid::Data::Json::JIndexOutOfRangeException) << window;
}

TEST_F(AdPacingTest, ARectangleOverTheWholeViewIsZeroZeroOneOne) {
    engine::gui::Screen::SetSize(750, 1334);
    auto* rect = engine::SceneObject::Create("Ad")->AddComponent<engine::gui::LayoutRect>();
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({750, 1334});
    EXPECT_EQ(GameClient::AdsModule::GetCornerInfo(*rect, nullptr), "0|0|1|1");
    // Half of each side gives 375 / 750 = 0.5 and 667 / 1334 = 0.5. The rectangle lies at the
    // bottom yet its vertical offset is 0.5 and not 0, so that offset counts from the top.
    rect->SetSizeDelta({375, 667});
    rect->SetAnchoredPosition({375, 0});
    EXPECT_EQ(GameClient::AdsModule::GetCornerInfo(*rect, nullptr), "0.5|0.5|0.5|0.5") << "the right bottom quarter";
}

TEST_F(AdPacingTest, NativeAndFloatAdsSendThePlacementAndRectangleOrLogWithoutOne) {
    testing_support::StartedClient client(*engine_, testing_support::StartedClient::On::ScriptedHost);
    engine::gui::Screen::SetSize(750, 1334);
    auto* rect = engine::SceneObject::Create("Ad")->AddComponent<engine::gui::LayoutRect>();
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({750, 1334});
    GameClient::AdsModule ads;
    testing_support::LogCapture log;
    // The calls without a rectangle must log and send nothing; the count of one host call per
    // method below would otherwise be two.
    ads.ShowNative(nullptr, nullptr, "native");
    ads.ShowFloat(nullptr, nullptr, "float");
    EXPECT_EQ(log.Count("[AdModule]:ShowNative Rect is NULL"), 1);
    EXPECT_EQ(log.Count("[AdModule]:ShowFloat Rect is NULL"), 1);
    ads.ShowNative(rect, nullptr, "native");
    ads.ShowFloat(rect, nullptr, "float");
    for (const char* method : {"showNativeAds", "showFloatAds"}) {
        const auto calls = client.Scripted()->CallsOf(method);
        ASSERT_EQ(calls.size(), 1u) << method;
        EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "0|0|1|1") << method;
    }
}

}  // namespace
