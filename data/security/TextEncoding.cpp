#include "data/security/TextEncoding.h"

#include "data/json/Wtf8.h"
#include "data/security/Bytes.h"

namespace ZOdirid::Security {

namespace {

using ZOdirid::Data::Json::Wtf8;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Calls each(code point) for every character of `text`; with `surrogatesAsOne`, a lone surrogate kept as
// WTF-8 is one replacement character rather than one per byte.
template <typename Each>
void ForEachCharacter(std::string_view text, bool surrogatesAsOne, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = Wtf8::Decode(text, at, surrogatesAsOne);
        each(IsSurrogate(c) ? Wtf8::kReplacement : c);
    }
}

std::string Repaired(std::string_view text, bool surrogatesAsOne) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, surrogatesAsOne, [&](char32_t c) { Wtf8::AppendCodePoint(out, c); });
    return out;
}

}  // namespace

std::string TextEncoding::Utf8Bytes(std::string_view text) { return Repaired(text, true); }

std::string TextEncoding::Utf8Text(std::span<const std::uint8_t> bytes) {
    return Repaired(AsText(bytes), false);
}

std::string TextEncoding::AsciiBytes(std::string_view text) {
    std::string ascii;
    ForEachCharacter(text, true, [&](char32_t c) { ascii += c < 0x80 ? static_cast<char>(c) : '?'; });
    return ascii;
}

}  // namespace ZOdirid::Security
