/*
 * Builds the texts for operations that a token's kind does not support, naming the operation, the
 * kind and the token.
 */
#include "data/json/JInvalidTypeException.h"

namespace ZOdirid::Data::Json {

JInvalidTypeException::JInvalidTypeException(const std::string& message) : JsonException(message) {}

JInvalidTypeException::JInvalidTypeException(std::string_view operation, JType type, std::string_view name)
    : JsonException("Try to do " + std::string(operation) + "() on " + std::string(JTypeName(type)) +
                    " token! (name=\"" + std::string(name) + "\")") {}

// Returns the exception instead of throwing it, so the throw itself is up to the caller.
JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view from, std::string_view to) {
    return JInvalidTypeException("Can not cast from " + std::string(from) + " to " + std::string(to) + "!");
}

}  // namespace ZOdirid::Data::Json
