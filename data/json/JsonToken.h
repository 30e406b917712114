/*
 * Tags each token read, telling callers which type the reader's value holds.
 */
#pragma once

#include <cstdint>

namespace ZOdirid::Data::Json {

// What JsonReader::Read reports.
enum class JsonToken : std::int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    // Value holds std::int64_t, or std::uint64_t from 9223372036854775808 up.
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

}  // namespace ZOdirid::Data::Json
