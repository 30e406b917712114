#pragma once

#include <cstdint>

// The special tutorial lessons, by the number the tutorial starts them with; GlobalSaveData keeps a
// done-mark for each.
enum class GuidanceType : std::int32_t {
    BlackFood = 0,
    FinishedFood = 1,
    Sec_BlackFook = 2,
    Sec_Patience = 3,
    Sec_Rubbish = 4,
    GoodMood = 5,
    TimeMode = 6,
    ComboTu = 7,
};
