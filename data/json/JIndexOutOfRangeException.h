#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/json/JsonException.h"

namespace ZOdirid::Data::Json {

// An array was indexed outside its elements.
class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message);
    // "Index {0} out of array range! (count={1},name=\"{2}\")"
    JIndexOutOfRangeException(std::int32_t index, std::int32_t count, std::string_view name);
};

}  // namespace ZOdirid::Data::Json
