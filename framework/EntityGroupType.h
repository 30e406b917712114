#pragma once

#include <cstdint>
#include <string>

enum class EntityGroupType : std::int32_t {
    Default = 0,
    Player = 1,
    Monster = 2,
    Weapon = 3,
    Effect = 4,
    Skill = 5,
    Scene = 6,
    Box = 7,
};

// The member's name ("Player"), or the number for a value outside the enumeration.
std::string ToString(EntityGroupType type);
