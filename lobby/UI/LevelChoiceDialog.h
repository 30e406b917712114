#pragma once

#include <string>

#include "kitchen/ShownDialogs.h"

namespace UI {

// The level choice: the level's stars, boosters and the way into it. For now Show only records the call.
class LevelChoiceDialog {
public:
    static void Show(int hallIndex, int levelMainIndex, int starIndex, int levelNatureIndex) {
        ShownDialogs::Add("LevelChoiceDialog", std::to_string(hallIndex) + "," + std::to_string(levelMainIndex) + "," +
                                                     std::to_string(starIndex) + "," + std::to_string(levelNatureIndex));
    }
};

}  // namespace UI
