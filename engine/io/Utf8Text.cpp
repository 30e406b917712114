/*
 * Turns raw bytes into text by decoding and re-encoding one code point at a time.
 */
#include "engine/io/Utf8Text.h"

#include "data/json/Wtf8.h"

namespace engine::io {

std::string Utf8Text::FromBytes(std::string_view bytes) {
    using ZOdirid::Data::Json::Wtf8;
    // Only one mark is dropped; a second would be decoded as text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::string text;
    text.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) Wtf8::AppendCodePoint(text, Wtf8::Decode(bytes, pos, false));
    return text;
}

}  // namespace engine::io
