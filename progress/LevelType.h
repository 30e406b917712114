#pragma once

#include <cstdint>

// The four kinds of level. No table stores one: a level is constant or random by its load type, and
// timed or customer-count by its level time.
enum class LevelType : std::int32_t { constantType = 0, randomType = 1, timeType = 2, customerType = 3 };
