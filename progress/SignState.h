#pragma once

#include <cstdint>

// The state of one slot of the sign-in week.
enum class SignState : std::int32_t {
    hasnot = 0,     // not offered
    hasselect = 1,  // offered today, not yet claimed
    hasget = 2,     // claimed
    haspass = 3,    // offered and missed
};
