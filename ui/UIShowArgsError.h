#pragma once

#include <stdexcept>

namespace VUI {

// Raised when a screen's OnUIShowArgs does not take the arguments it was pushed with.
class UIShowArgsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace VUI
