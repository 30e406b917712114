#pragma once

#include <vector>

#include "data/json/JToken.h"

namespace GameClient {

// One hide window of the house ads: the days StartDay to EndDay of a Monday-first week (0 is Sunday)
// and, on those days, the hours StartHour <= hour < EndHour of the local day.
class AdShowTime {
public:
    // From [[startDay, endDay], [startHour, endHour]]; fewer entries throw the JSON index error.
    explicit AdShowTime(const ZOdirid::Data::Json::JToken& window);

    // Whether a house ad may show now: outside the window's days or hours.
    bool IsShow();
    // Rebuilds weekDays: the days from startDay to endDay, wrapping past Sunday.
    void GetWeekDays(int startDay, int endDay);

    int StartDay = 0;
    int EndDay = 0;
    int StartHour = 0;
    int EndHour = 0;
    std::vector<int> weekDays;
    const std::vector<int> allWeekDays{1, 2, 3, 4, 5, 6, 0};
};

}  // namespace GameClient
