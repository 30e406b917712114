#pragma once

#include <vector>

#include "progress/Dictionary.h"

// The numbering of the levels. Restaurant r (1 … 4) has 20, 20, 40 and 40 levels; a level key is
// r × 100 + level number (101 … 440), a level id is key × 100 + sub-level (1 … 3, the star being
// played).
class LevelNumbering {
public:
    LevelNumbering();

    static int RestaurantCount();
    // The level key of a level id: the first three digits of its decimal text. With fewer than three
    // digits std::logic_error is thrown.
    static int KeyOf(int levelId);
    // The key's level id at sub-level 1: its decimal text followed by "01".
    static int FirstIdOf(int key);
    // Every level key in order.
    static std::vector<int> Keys();
    // Restaurant → the id of its last level at sub-level 1.
    static const Dictionary<int>& LastLevelIds();

    // Level key → position 1 … 120, the number the lobby shows.
    const Dictionary<int>& Positions() const { return levelIndexDict; }

private:
    Dictionary<int> levelIndexDict;
};
