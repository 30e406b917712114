#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/security/Bytes.h"

namespace ZOdirid::Security {

// AES-CBC with zero padding; key and IV are the UTF-8 bytes of their texts (16, 24 or 32 bytes of key,
// 16 of IV). One fixed IV serves every message, so equal texts give equal cipher texts: these helpers hide
// saved data from casual reading, nothing more.
// Throws std::invalid_argument for a key or IV of the wrong length and CipherTextError for text that
// cannot be deciphered. A wrong key is not detected: it gives wrong bytes.
class AESUtil {
public:
    // The Base64 text of the cipher of the UTF-8 bytes of `data`; the empty text for an empty one.
    static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
    // The UTF-8 bytes of the Base64 text of the cipher of `data`.
    static Bytes Encrypt(std::span<const std::uint8_t> data, std::string_view key, std::string_view iv);
    // The plain text of Base64 `data`, every trailing zero byte dropped, read as UTF-8.
    static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
    // `data` read as UTF-8 text holding Base64, deciphered, every trailing zero byte dropped.
    static Bytes Decrypt(std::span<const std::uint8_t> data, std::string_view key, std::string_view iv);

    // The same under the material of the built-in "AESKey" asset.
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);

private:
    static Bytes Cipher(std::span<const std::uint8_t> plain, std::string_view key, std::string_view iv);
    static Bytes DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);
};

}  // namespace ZOdirid::Security
