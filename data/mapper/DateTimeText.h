#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ZOdirid::Data::Json {

// The invariant culture's general date and time text of a moment, "MM/dd/yyyy HH:mm:ss": two-digit
// month, day, hours (00 to 23), minutes and seconds and a four-digit year, read from the moment's
// calendar fields in UTC. Fractions of a second are not written.
class DateTimeText {
public:
    static std::string Format(std::chrono::system_clock::time_point value);
    // Reads the general text; one-digit fields, a missing seconds field or a missing time (midnight)
    // and white space around are accepted too. Other text throws std::invalid_argument; a moment
    // std::chrono::system_clock cannot hold throws std::overflow_error.
    static std::chrono::system_clock::time_point Parse(std::string_view text);
};

}  // namespace ZOdirid::Data::Json
