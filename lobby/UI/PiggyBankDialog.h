#pragma once

#include <string>

#include "kitchen/ShownDialogs.h"

namespace UI {

// The piggy bank. For now Show only records the call.
class PiggyBankDialog {
public:
    static void Show() { ShownDialogs::Add("PiggyBankDialog"); }
};

}  // namespace UI
