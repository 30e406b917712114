#pragma once

#include <cstdint>
#include <string>

enum class EventDefine : std::int32_t {
    InGame = 0,
    OutGame = 1,
    WaterGenerateOver = 2,
    Win = 3,
};

// The member's name ("InGame"), or the number for a value outside the enumeration.
std::string ToString(EventDefine eventType);
