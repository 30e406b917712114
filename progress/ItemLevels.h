#pragma once

#include <vector>

#include "progress/Dictionary.h"

class DataController;

// The level of every item slot of every restaurant, kept as JSON text in the plain store and read
// again at every get: restaurant → levels by slot.
class ItemLevels {
public:
    // Stores every slot of every restaurant at level 1 when no levels are stored; the tables give
    // each restaurant's slot count.
    void InitOnce(const DataController& tables);
    Dictionary<std::vector<int>> Get() const;
    void Set(const Dictionary<std::vector<int>>& levels);
    // Replaces one restaurant's levels.
    void SetHall(int hallIndex, std::vector<int> levels);
    std::vector<int> OfHall(int hallIndex) const;
    // The drink machine's level in the restaurant; -1 for a restaurant without one.
    int DrinkMachineLevel(int hallIndex) const;
    // The restaurant's levels with 0 for each slot the tables keep locked at level id levelId.
    std::vector<int> WithLockedSlots(const DataController& tables, int hallIndex, int levelId) const;
    // Whether some slot of the restaurant is below the top level.
    bool AnyBelowTop(int hallIndex) const;
};
