/*
 * Makes a random GUID as 32 lowercase hex digits without dashes, by filling 16 bytes from the
 * system, fixing the version and variant bits and writing out each byte.
 */
#include "engine/io/Guid.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace engine::io {

std::string Guid::NewHex() {
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // May deliver fewer bytes than asked, so each turn requests only the remainder.
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error("The system gives no random bytes for a GUID");
        filled += static_cast<std::size_t>(got);
    }
    // A byte of 0xB7 becomes 0x47, so the 13th digit is always 4; the next line makes 0xFF into
    // 0xBF, so the 17th is 8, 9, a or b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace engine::io
