#pragma once

#include <stdexcept>

// A configuration table that cannot be read, or a lookup of a row the tables do not have. The tables
// ship with the game, so this is a fault of the build's data, never of the player's.
class ConfigTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
