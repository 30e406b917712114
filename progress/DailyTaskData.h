#pragma once

#include <array>
#include <string>

#include "progress/DailyTaskType.h"

namespace UI {

// One daily task type's configuration: a row of "DailyTask" with the row of "DailyTaskContent" at
// the same position.
struct DailyTaskData {
    DailyTaskType Type{};
    std::array<int, 3> Target{};  // targets of difficulties 0, 1, 2
    int reward = 0;               // diamonds, the same at every difficulty
    // Element 1 of each is a localization key (the description a format whose {0} is the target);
    // element 0 is shown by no screen.
    std::array<std::string, 2> Content;
    std::array<std::string, 2> Name;
};

}  // namespace UI
