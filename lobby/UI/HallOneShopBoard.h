#pragma once

#include <string>

#include "kitchen/ShownDialogs.h"

namespace UI {

// A restaurant's upgrade shop. For now Show only records the call.
class HallOneShopBoard {
public:
    static void Show(int hallIndex) { ShownDialogs::Add("HallOneShopBoard", std::to_string(hallIndex)); }
};

}  // namespace UI
