#pragma once

#include <string>
#include <vector>

// Until the level's dialogs have screens, every Show is kept, in order, for the engine's run.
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
