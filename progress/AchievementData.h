#pragma once

#include <array>
#include <string>

#include "progress/AchievementType.h"

namespace UI {

// One achievement's configuration: a row of "Achievement" with the row of "AchievementContent" at
// the same position.
struct AchievementData {
    AchievementType Type{};
    std::array<int, 3> Target{};  // targets of tiers 0, 1, 2
    std::array<int, 3> reward{};  // diamonds of tiers 0, 1, 2
    // Element 0 the title (shown by no screen), element 1 the localization key of the description,
    // a format whose {0} is the target.
    std::array<std::string, 2> Content;
};

}  // namespace UI
