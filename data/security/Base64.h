#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/security/Bytes.h"

namespace ZOdirid::Security {

// Base64 with the standard alphabet and "=" padding, written without line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: white space (space, tab, CR, LF) is skipped, everything else must be whole groups of four
    // alphabet characters, with "=" only as the last one or two characters of the text.
    // Throws CipherTextError otherwise.
    static Bytes Decode(std::string_view text);
};

}  // namespace ZOdirid::Security
