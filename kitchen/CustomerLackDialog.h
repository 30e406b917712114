#pragma once

#include "kitchen/ShownDialogs.h"

// The dialog of a level whose last order is done while its main goal is not met. For now Show only records the call.
class CustomerLackDialog {
public:
    static void Show() { ShownDialogs::Add("CustomerLackDialog"); }
};
