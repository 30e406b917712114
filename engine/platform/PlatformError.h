#pragma once

#include <stdexcept>

namespace engine::platform {

// The window or the sound device cannot be had; the text says what SDL reported.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::platform
