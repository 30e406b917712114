#pragma once

#include <string>
#include <utility>

// The fixed order plan of a level id, from its restaurant's order table.
struct ConstantLevel {
    ConstantLevel(int levelIndex, std::string orderIndex, std::string roleIndex, std::string timeInterval)
        : levelIndex(levelIndex),
          OrderIndex(std::move(orderIndex)),
          TimeInterval(std::move(timeInterval)),
          RoleIndex(std::move(roleIndex)) {}

    int levelIndex;  // level id
    // Orders separated by "|", the dish kinds of one order by ",", each a decimal number.
    std::string OrderIndex;
    std::string TimeInterval;  // kept as authored; nothing reads it
    std::string RoleIndex;     // kept as authored; nothing reads it
};
