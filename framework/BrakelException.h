#pragma once

#include <stdexcept>
#include <string>

namespace Brakel {

// Misuse of the framework's modules (state machines); the text says what was wrong.
class BrakelException : public std::runtime_error {
public:
    BrakelException() : std::runtime_error("") {}
    explicit BrakelException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Brakel
