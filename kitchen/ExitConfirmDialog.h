#pragma once

#include "kitchen/ShownDialogs.h"

// The confirmation before a running level is left. For now Show only records the call.
class ExitConfirmDialog {
public:
    static void Show() { ShownDialogs::Add("ExitConfirmDialog"); }
};
