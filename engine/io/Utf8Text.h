#pragma once

#include <string>
#include <string_view>

namespace engine::io {

// Bytes from a file or a response read as text.
class Utf8Text {
public:
    // The bytes as UTF-8 text: a leading byte-order mark is skipped and each invalid sequence becomes
    // U+FFFD, so the result is always valid UTF-8.
    static std::string FromBytes(std::string_view bytes);
};

}  // namespace engine::io
