#pragma once

#include <cstdint>

// A level's side goal; 0 in a table row means none.
enum class SecondGoalType : std::int32_t { Patience = 1, Rubbish = 2, BlackFood = 3 };
