#include "data/json/JsonException.h"

#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}

JsonException JsonException::InvalidCharacter(char32_t character) {
    // A NUL is written as its escape, so the message survives wherever it is read as a C string.
    std::string text;
    if (character == U'\0')
        text = "\\u0000";
    else
        Wtf8::AppendCodePoint(text, character);
    return JsonException("Invalid character '" + text + "' in input string");
}

JsonException JsonException::InvalidToken(std::string_view token) {
    return JsonException("Invalid token '" + std::string(token) + "' in input string");
}

}  // namespace ZOdirid::Data::Json
