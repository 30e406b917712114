#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "data/security/Bytes.h"

namespace ZOdirid::Security {

// Files enciphered with AESUtil; both forms hold Base64 text. A written file is replaced whole.
class AESFileUtil {
public:
    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv);
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              std::string_view key, std::string_view iv);
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
};

}  // namespace ZOdirid::Security
