/*
 * Computes MD5 digests as hexadecimal text. The text and file variants both reduce their input to
 * bytes and end in the span overload, the one place that calls the digest function, so all digests
 * share the same lower-case form.
 */
#include "data/security/MD5Util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include "data/security/Bytes.h"
#include "data/security/FileBytes.h"
#include "data/security/TextEncoding.h"

namespace ZOdirid::Security {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) { return GetMD5(AsBytes(TextEncoding::Utf8Bytes(text))); }

std::string MD5Util::GetMD5(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 failed in OpenSSL");
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, then the low four: the byte 0x3A becomes "3a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
    return GetMD5(AsBytes(FileBytes::Read(filePath)));
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
    // Texts of different lengths compare unequal, and only A to Z are folded, whatever the locale.
    return std::ranges::equal(thiz, other, [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

}  // namespace ZOdirid::Security
