/*
 * Converts bytes to Base64 text and back, three bytes to four characters, through a 24-bit group.
 * Encode looks symbols up in the alphabet, and Decode uses a reverse table built from that same
 * alphabet at compile time, so the two cannot drift apart. Decode strips white space first, then
 * checks length and characters, and reports each fault as a CipherTextError.
 */
#include "data/security/Base64.h"

#include <array>

#include "data/security/CipherTextError.h"

namespace ZOdirid::Security {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Symbol values run from 0 to 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}
constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void Fail(std::string_view why) {
    throw CipherTextError("not valid Base64: " + std::string(why));
}

std::string WithoutSpaces(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSkippedSpace(c)) compact += c;
    return compact;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Four characters for every started group of three bytes: 4 bytes need 6 / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += kAlphabet[(group >> shift) & 0x3F];
    }
    // One or two bytes are left over. The single byte 0x4D splits into the values 19 and 16 and
    // gives "TQ==".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    const std::string compact = WithoutSpaces(text);
    // Tested after the spaces are gone. It also keeps compact[i + k] in range below. An empty text
    // passes and gives no bytes.
    if (compact.size() % 4 != 0) Fail("its length is not a multiple of four");
    // Only "=" at the very end counts as padding. Anywhere else it is looked up in the table like
    // any other character and fails.
    std::size_t padding = 0;
    if (compact.ends_with("==")) padding = 2;
    else if (compact.ends_with('=')) padding = 1;

    Bytes bytes;
    bytes.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        const std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Padding places count as zero, so the real symbols still land in the high bits of the
            // group. In "TQ==" the group is 0x4D0000, and only its top byte is kept.
            const std::uint8_t value = k < symbols ? kDecode[static_cast<unsigned char>(compact[i + k])] : 0;
            if (value == kNotInAlphabet) Fail("it holds a character outside the alphabet or a misplaced \"=\"");
            group = (group << 6) | value;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (symbols > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (symbols > 3) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace ZOdirid::Security
