#include "data/json/JsonException.h"

#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}

JsonException JsonException::InvalidCharacter(char32_t character) {
    std::string text;
    Wtf8::AppendCodePoint(text, character);
    return JsonException("Invalid character '" + text + "' in input string");
}

JsonException JsonException::InvalidToken(std::string_view token) {
    return JsonException("Invalid token '" + std::string(token) + "' in input string");
}

}  // namespace ZOdirid::Data::Json
