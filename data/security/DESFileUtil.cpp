/*
 * Joins DESUtil to FileBytes for text, raw bytes and the default key material. The Default forms
 * add the DESKey texts and go through the text forms, so their files hold Base64. Text and byte
 * files differ in format and must be read back with the form that wrote them.
 */
#include "data/security/DESFileUtil.h"

#include "data/security/DESKey.h"
#include "data/security/DESUtil.h"
#include "data/security/FileBytes.h"

namespace ZOdirid::Security {

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    // Enciphering finishes before Write is entered, so a bad key or IV throws with the file
    // untouched.
    FileBytes::Write(path, DESUtil::Encrypt(text, key, iv));
}

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return DESUtil::Decrypt(FileBytes::ReadText(path), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                std::string_view key, std::string_view iv) {
    FileBytes::Write(path, AsText(DESUtil::Encrypt(bytes, key, iv)));
}

Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return DESUtil::Decrypt(AsBytes(FileBytes::Read(path)), key, iv);
}

void DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
    WriteAllText(path, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESFileUtil::DefaultRead(const std::filesystem::path& path) {
    return ReadAllText(path, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DESFileUtil::DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
    // The source is read before the target is written, as the argument is evaluated first.
    DefaultWrite(target, FileBytes::ReadText(path));
}

void DESFileUtil::DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
    // Damaged text or a wrong key throws out of DefaultRead before the target is written.
    FileBytes::Write(target, DefaultRead(path));
}

}  // namespace ZOdirid::Security
