/*
 * Tells whether the current local time lies outside one window of days and hours. Each IsShow call
 * rebuilds weekDays from the public day fields, so a changed field counts from the next call.
 */
#include "client/GameClient/AdShowTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Clock.h"

namespace GameClient {

AdShowTime::AdShowTime(const ZOdirid::Data::Json::JToken& window)
    : StartDay((*window[0])[0]->AsInt()),
      EndDay((*window[0])[1]->AsInt()),
      StartHour((*window[1])[0]->AsInt()),
      EndHour((*window[1])[1]->AsInt()) {}

// From 6 to 1 the positions are s = 5 and e = 0, so weekDays becomes 1, 6, 0. An unknown day gets
// position 7, which the bound in add never reads.
void AdShowTime::GetWeekDays(int startDay, int endDay) {
    weekDays.clear();
    const auto position = [this](int day) {
        return static_cast<std::size_t>(std::find(allWeekDays.begin(), allWeekDays.end(), day) - allWeekDays.begin());
    };
    const std::size_t s = position(startDay), e = position(endDay);
    const auto add = [this](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i <= to && i < allWeekDays.size(); ++i) weekDays.push_back(allWeekDays[i]);
    };
    if (e < s) {
        add(0, e);
        add(s, allWeekDays.size() - 1);
    } else {
        add(s, e);
    }
}

bool AdShowTime::IsShow() {
    GetWeekDays(StartDay, EndDay);
    const std::time_t now = static_cast<std::time_t>(engine::Clock::Current().UnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    const bool hiddenDay = std::find(weekDays.begin(), weekDays.end(), local.tm_wday) != weekDays.end();
    // With hours 9 to 18, a listed day hides from 9:00 to 17:59.
    return !hiddenDay || local.tm_hour < StartHour || local.tm_hour >= EndHour;
}

}  // namespace GameClient
