/*
 * Builds the error text for a bad array index: index 5 on an array of 3 named "items" gives "Index
 * 5 out of array range! (count=3,name="items")".
 */
#include "data/json/JIndexOutOfRangeException.h"

namespace ZOdirid::Data::Json {

JIndexOutOfRangeException::JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(std::int32_t index, std::int32_t count, std::string_view name)
    : JsonException("Index " + std::to_string(index) + " out of array range! (count=" + std::to_string(count) +
                    ",name=\"" + std::string(name) + "\")") {}

}  // namespace ZOdirid::Data::Json
