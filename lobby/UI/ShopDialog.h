#pragma once

#include <string>

#include "kitchen/ShownDialogs.h"

namespace UI {

// The booster shop. For now Show only records the call.
class ShopDialog {
public:
    static void Show() { ShownDialogs::Add("ShopDialog"); }
};

}  // namespace UI
