#pragma once

#include <cstdint>
#include <string>

// The decimal text of an integer; the small values games format all the time come from a cache.
class FastIntToString {
public:
    // The integer's general decimal text in the current culture: from the cache for -100 ... 100,
    // made afresh otherwise.
    static std::string ToStringFast(std::int32_t i);
};
