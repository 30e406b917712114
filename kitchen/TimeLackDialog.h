#pragma once

#include "kitchen/ShownDialogs.h"

// The dialog of a timed level whose clock ran out while its main goal is not met. For now Show only records the call.
class TimeLackDialog {
public:
    static void Show() { ShownDialogs::Add("TimeLackDialog"); }
};
