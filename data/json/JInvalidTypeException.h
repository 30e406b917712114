#pragma once

#include <string>
#include <string_view>

#include "data/json/JType.h"
#include "data/json/JsonException.h"

namespace ZOdirid::Data::Json {

// A token was asked for something its kind does not answer.
class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message);
    // "Try to do {0}() on {1} token! (name=\"{2}\")"
    JInvalidTypeException(std::string_view operation, JType type, std::string_view name);

    // "Can not cast from {0} to {1}!"
    static JInvalidTypeException CannotCast(std::string_view from, std::string_view to);
};

}  // namespace ZOdirid::Data::Json
