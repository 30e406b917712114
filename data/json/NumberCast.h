#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace ZOdirid::Data::Json {

// Converts between the number kinds of the document model. Integers narrow to their low bits;
// floating values truncate toward zero into an integer, with NaN giving 0 and values beyond the
// range the nearest limit; a double too large for a float gives the float infinity it rounds to.
template <class To, class From>
To NumberCast(From value) {
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
        const double v = value;
        if (std::isnan(v)) return 0;
        if (v >= -static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::max();
        if (v < static_cast<double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
        return static_cast<To>(v);
    } else if constexpr (std::is_same_v<To, float> && std::is_same_v<From, double>) {
        // Doubles from here up round to infinity as floats: 2^128 - 2^103.
        constexpr double kOverflow = 3.4028235677973366e38;
        if (std::isnan(value) || std::fabs(value) <= std::numeric_limits<float>::max())
            return static_cast<float>(value);
        return std::copysign(std::fabs(value) < kOverflow ? std::numeric_limits<float>::max()
                                                          : std::numeric_limits<float>::infinity(),
                             static_cast<float>(value > 0 ? 1 : -1));
    } else {
        return static_cast<To>(value);
    }
}

}  // namespace ZOdirid::Data::Json
