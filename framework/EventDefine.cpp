/*
 * Turns an event code into its name by using the value as an array index: 3 gives "Win", 7 gives
 * "7".
 */
#include "framework/EventDefine.h"

#include <array>

std::string ToString(EventDefine eventType) {
    static constexpr std::array<const char*, 4> names{"InGame", "OutGame", "WaterGenerateOver", "Win"};
    auto index = static_cast<std::int32_t>(eventType);
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return std::to_string(index);
    return names[static_cast<std::size_t>(index)];
}
