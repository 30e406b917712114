#pragma once

#include <vector>

// The random order plan of a level id, from its restaurant's order table.
struct RandomLevel {
    int levelIndex = 0;  // level id
    int levelTime = 0;   // seconds of a timed level; 0 makes it a customer-count level
    int personNum = 0;   // orders of the plan; below 1 the order generator deals 70
    // For each dish kind of the restaurant, in kind order, how many of it the plan deals out.
    std::vector<int> dishes;
};
