#include "data/security/TextEncoding.h"

#include <cstdint>

namespace ZOdirid::Security {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Sequence {
    std::size_t length;  // bytes the step covers
    bool valid;
};

bool IsContinuation(std::uint8_t byte, std::uint8_t low = 0x80, std::uint8_t high = 0xBF) {
    return byte >= low && byte <= high;
}

// The step at `at`: a whole valid character, or the maximal subpart of an invalid one. With
// `surrogateAsOne`, a three-byte encoded surrogate (ED A0..BF 80..BF) is one invalid step.
Sequence Next(std::string_view bytes, std::size_t at, bool surrogateAsOne) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::size_t available = bytes.size() - at;
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return {1, false};
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (lead == 0xED && surrogateAsOne && available >= 3 && IsContinuation(byte(1), 0xA0) && IsContinuation(byte(2)))
        return {3, false};
    if (available < 2 || !IsContinuation(byte(1), low, high)) return {1, false};
    for (std::size_t i = 2; i < length; ++i)
        if (i >= available || !IsContinuation(byte(i))) return {i, false};
    return {length, true};
}

std::string Repaired(std::string_view bytes, bool surrogateAsOne) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Sequence step = Next(bytes, at, surrogateAsOne);
        if (step.valid) text.append(bytes.substr(at, step.length));
        else text.append(kReplacement);
        at += step.length;
    }
    return text;
}

}  // namespace

std::string TextEncoding::Utf8Bytes(std::string_view text) { return Repaired(text, true); }

std::string TextEncoding::Utf8Text(std::span<const std::uint8_t> bytes) {
    return Repaired(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
}

std::string TextEncoding::AsciiBytes(std::string_view text) {
    const std::string valid = Utf8Bytes(text);
    std::string ascii;
    for (std::size_t at = 0; at < valid.size();) {
        const std::size_t length = Next(valid, at, false).length;
        ascii += length == 1 ? valid[at] : '?';
        at += length;
    }
    return ascii;
}

}  // namespace ZOdirid::Security
