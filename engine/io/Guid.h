#pragma once

#include <string>

namespace engine::io {

// Random identifiers from the operating system's generator.
class Guid {
public:
    // A new random (version 4) GUID as 32 lower-case hexadecimal digits without separators.
    // Throws std::runtime_error when the system has no random bytes to give.
    static std::string NewHex();
};

}  // namespace engine::io
