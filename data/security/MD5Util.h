#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ZOdirid::Security {

// MD5 digests (RFC 1321) as 32 lower-case hexadecimal characters: the names of enciphered preference
// entries and the check of downloaded files. Not a protection against deliberate tampering.
class MD5Util {
public:
    // The digest of the UTF-8 bytes of `text`.
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(std::span<const std::uint8_t> bytes);
    // The digest of the file's whole contents; std::filesystem::filesystem_error when it cannot be read.
    static std::string GetMD5ForFile(const std::filesystem::path& filePath);
    // Whether two texts are equal ignoring the case of ASCII letters, for digests from elsewhere.
    static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace ZOdirid::Security
