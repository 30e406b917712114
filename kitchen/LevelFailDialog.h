#pragma once

#include "kitchen/ShownDialogs.h"

// The fail dialog. For now Show only records the call and whether the side goal was kept.
class LevelFailDialog {
public:
    static void Show(bool finishSecondGoal) {
        ShownDialogs::Add("LevelFailDialog", finishSecondGoal ? "true" : "false");
    }
};
