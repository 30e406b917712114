#pragma once

#include "kitchen/ShownDialogs.h"

// The pause dialog: boosters and the way out of a running level. For now Show only records the call.
class PauseDialog {
public:
    static void Show() { ShownDialogs::Add("PauseDialog"); }
};
