#pragma once

#include <string>
#include <vector>

// Every dialog the level opens is kept, in order, with its argument, for the engine's run, so a
// test can tell what the player was shown and in what order.
class ShownDialogs {
public:
    struct Shown {
        std::string dialog;    // the class name, "LevelFailDialog"
        std::string argument;  // the argument as text ("true", "1"); empty for none
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    static void Add(std::string dialog, std::string argument = {});
    static const std::vector<Shown>& All();
    static void Clear();
};
