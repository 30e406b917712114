#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ZOdirid::Data::Json {

// Strings of the JSON layer are WTF-8: UTF-8 that may also hold lone surrogates, so text made of
// 16-bit code units (\u escapes) survives a round trip. A surrogate pair is always stored as the one
// supplementary character it stands for.
class Wtf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Appends the encoding of a code point; surrogates take three bytes, values beyond U+10FFFF
    // become U+FFFD.
    static void AppendCodePoint(std::string& out, char32_t code_point);

    // Appends one 16-bit code unit; a low surrogate right after a lone high surrogate joins it.
    static void AppendCodeUnit(std::string& out, char16_t unit);

    // Decodes the character at pos and moves pos past it. A byte sequence that is not UTF-8 gives
    // U+FFFD and consumes its longest valid-looking prefix (at least one byte). With
    // allow_surrogates, encoded surrogates decode as themselves (WTF-8); otherwise they are invalid.
    static char32_t Decode(std::string_view text, std::size_t& pos, bool allow_surrogates);
};

}  // namespace ZOdirid::Data::Json
