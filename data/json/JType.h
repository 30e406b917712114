#pragma once

#include <cstdint>
#include <string_view>

namespace ZOdirid::Data::Json {

// The kind of a token. The member names appear in error texts (see JTypeName).
enum class JType : std::int32_t {
    None = 0,
    Null = 1,
    Bool = 2,
    Number = 3,
    String = 4,
    Object = 5,
    Array = 6,
};

// The member name of a kind, as the error texts spell it ("None", "Array", ...).
std::string_view JTypeName(JType type);

}  // namespace ZOdirid::Data::Json
