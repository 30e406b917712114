#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace ZOdirid::Data::Json {

// A raw JSON value: nothing (no value, or an absent string), a string, one of the number kinds or a
// bool. The unsigned alternative carries integers above the signed 64-bit range.
using RawValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, std::uint64_t, float,
                              double, bool>;

}  // namespace ZOdirid::Data::Json
