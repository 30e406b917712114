#pragma once

#include <cstdint>

// The seven kinds of daily task.
enum class DailyTaskType : std::int32_t {
    PassImmediately = 1,
    SpendLittleMoney = 2,
    PraiseConstantly = 3,
    FullPocket = 4,
    AsDivineHelp = 5,
    HeartyDishes = 6,
    GainALot = 7,
};
