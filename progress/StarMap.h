#pragma once

#include <optional>

#include "progress/Dictionary.h"

// The stars of every level, kept as JSON text in the plain store and read again at every get: level
// key → -1 locked, 0 open and not yet won, 1 … 3 won. It also holds the rules that open levels and
// restaurants by stars.
class StarMap {
public:
    // The map as stored; a first get stores 101 open and every other level locked.
    Dictionary<int> Get();
    void Set(Dictionary<int> stars);
    // Sets a level's stars, in its place; a value above 3 leaves a present key unchanged, while a new
    // key takes any value at the end. The map is stored either way.
    void SetLevel(int key, int stars);
    // The sum of the positive star values.
    int OwnStars();
    // Opens the first level of restaurant 2, 3 or 4 at a star total of exactly its opening total.
    void OpenRestaurantAtItsTotal();
    // After the first win of a level, opens the next one. A restaurant's last level needs the next
    // restaurant's star total first, and the game's last level opens nothing. Whether the frontier
    // moves to the won level.
    bool OpenAfterFirstWin(int levelKey);

    // Restaurant → the star total that opens it.
    const Dictionary<int>& HallUnlockNum() const { return hallUnlockNum; }

private:
    // The map as last read or written; empty until then.
    std::optional<Dictionary<int>> levelCellInfoDict;
    Dictionary<int> hallUnlockNum{{1, 0}, {2, 30}, {3, 60}, {4, 120}};
};
