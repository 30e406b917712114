#pragma once

#include <array>

// A level id's goals and reward, one row of "levelOutSide".
struct LevelOutSide {
    int levelMainIndex = 0;    // level number within its restaurant, 1 … 40
    int levelSecondIndex = 0;  // sub-level 1 … 3: winning it gives the level this many stars
    int secondGoalType = 0;    // 0 none, else a SecondGoalType
    // Main goal target by MainGoalType; a well-formed row has exactly one non-zero entry.
    std::array<int, 3> firstGoal{};
    int diamondReward = 0;  // diamonds paid for a win
    int openPatience = 0;   // 1: customers' patience runs in this level
};
