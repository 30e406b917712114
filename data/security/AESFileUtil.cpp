/*
 * Joins AESUtil to FileBytes: writing enciphers first and stores the Base64 result, reading loads
 * the file and deciphers it.
 */
#include "data/security/AESFileUtil.h"

#include "data/security/AESUtil.h"
#include "data/security/FileBytes.h"

namespace ZOdirid::Security {

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    // The cipher is complete before Write is entered, so a key or IV of the wrong length throws
    // with the file untouched.
    FileBytes::Write(path, AESUtil::Encrypt(text, key, iv));
}

std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return AESUtil::Decrypt(FileBytes::ReadText(path), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                std::string_view key, std::string_view iv) {
    FileBytes::Write(path, AsText(AESUtil::Encrypt(bytes, key, iv)));
}

Bytes AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    // Trailing zero bytes do not survive the round trip: the bytes 1, 0 come back as 1.
    return AESUtil::Decrypt(AsBytes(FileBytes::Read(path)), key, iv);
}

}  // namespace ZOdirid::Security
