#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ZOdirid::Security {

// The text encodings the ciphers and hashes apply to their key and data texts.
class TextEncoding {
public:
    // The UTF-8 bytes of a text. Invalid bytes become U+FFFD; so does a lone surrogate that the JSON layer
    // kept as WTF-8, once per surrogate, as when a 16-bit text is encoded.
    static std::string Utf8Bytes(std::string_view text);
    // Bytes read as UTF-8 text: each maximal invalid subsequence becomes U+FFFD.
    static std::string Utf8Text(std::span<const std::uint8_t> bytes);
    // The ASCII bytes of a text: every character outside ASCII becomes "?".
    static std::string AsciiBytes(std::string_view text);
};

}  // namespace ZOdirid::Security
