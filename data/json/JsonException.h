#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ZOdirid::Data::Json {

// The base error of the whole JSON layer: lexer, reader, writer and document model.
class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message);

    // "Invalid character '{0}' in input string"; the end of the input shows as U+FFFF.
    static JsonException InvalidCharacter(char32_t character);
    // "Invalid token '{0}' in input string" with a grammar symbol name or a character code.
    static JsonException InvalidToken(std::string_view token);
};

}  // namespace ZOdirid::Data::Json
