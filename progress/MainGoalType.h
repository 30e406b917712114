#pragma once

#include <cstdint>

// A level's main goal: the index into LevelOutSide::firstGoal.
enum class MainGoalType : std::int32_t { CoinNum = 0, DishNum = 1, GoodMood = 2 };
