#pragma once

#include <any>
#include <vector>

namespace VUI {

// The arguments a screen is pushed with: values of any type, possibly none.
using UIArgs = std::vector<std::any>;

}  // namespace VUI
