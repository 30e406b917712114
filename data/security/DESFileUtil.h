#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "data/security/Bytes.h"

namespace ZOdirid::Security {

// Files enciphered with DESUtil: the text forms hold Base64 text, the byte forms raw cipher bytes.
// A written file is replaced whole.
class DESFileUtil {
public:
    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv);
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              std::string_view key, std::string_view iv);
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);

    // The text forms under the material of the built-in "DESKey" asset.
    static void DefaultWrite(const std::filesystem::path& path, std::string_view text);
    static std::string DefaultRead(const std::filesystem::path& path);
    // Enciphers the text of the file `path` into the file `target`, and back.
    static void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
    static void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
};

}  // namespace ZOdirid::Security
