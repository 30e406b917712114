/*
 * Names group kinds by using the enum value as a table index, so the table must follow the enum's
 * order.
 */
#include "framework/EntityGroupType.h"

#include <array>

std::string ToString(EntityGroupType type) {
    static constexpr std::array<const char*, 8> names{"Default", "Player", "Monster", "Weapon",
                                                      "Effect",  "Skill",  "Scene",   "Box"};
    auto index = static_cast<std::int32_t>(type);
    // Values such as -1 or 8 come back as "-1" or "8".
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return std::to_string(index);
    return names[static_cast<std::size_t>(index)];
}
