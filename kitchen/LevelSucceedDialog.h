#pragma once

#include "kitchen/ShownDialogs.h"

// The win dialog. For now Show only records the call.
class LevelSucceedDialog {
public:
    static void Show() { ShownDialogs::Add("LevelSucceedDialog"); }
};
