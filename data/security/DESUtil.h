#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/security/Bytes.h"

namespace ZOdirid::Security {

// Single DES in CBC mode with PKCS#7 padding; key and IV are the ASCII bytes of their texts, 8 each (a
// character outside ASCII counts as "?"). Kept for the data formats that use it, not for its strength.
// Throws std::invalid_argument for a key or IV of the wrong length and CipherTextError for text that
// cannot be deciphered, which includes a wrong key in all but rare cases.
class DESUtil {
public:
    // The Base64 text of the cipher of the UTF-8 bytes of `text`.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    // The UTF-8 text of the deciphered Base64 `text`.
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    // Raw cipher bytes in and out, no Base64.
    static Bytes Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);
    static Bytes Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv);

    // The same under the material of the built-in "DESKey" asset.
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
    static Bytes DefaultEncrypt(std::span<const std::uint8_t> bytes);
    static Bytes DefaultDecrypt(std::span<const std::uint8_t> bytes);
};

}  // namespace ZOdirid::Security
