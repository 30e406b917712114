#pragma once

#include <stdexcept>

// A text that does not have the form asked of it: a number that does not parse, a format text whose
// placeholders are malformed or name an argument that was not given.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
