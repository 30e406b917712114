#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fourkitchens {

// The developer entry straight into a level, while the lobby cannot start one: the id is checked
// against the shipped level tables before the game boots (so an unknown id saves nothing), and the
// level scene loads as soon as the boot has reached the lobby.
class LevelEntry {
public:
    // The level id read from an option's text; nullopt for text that is no whole number.
    static std::optional<int> Parse(const std::string& text);
    // Every level id of the shipped level tables, restaurant by restaurant in table order. Needs a
    // running engine.
    static std::vector<int> Ids();
    // Whether the shipped level tables hold the level id. Needs a running engine.
    static bool Exists(int levelId);
    // The message for an id the tables lack.
    static std::string UnknownLevel(int levelId);
    // The next time the lobby loads, the level's restaurant is chosen and the level scene loads; once.
    static void EnterAfterBoot(int levelId);
};

}  // namespace fourkitchens
