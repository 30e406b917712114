/*
 * Enciphers and deciphers with single DES in CBC mode, padded as in PKCS#7. The byte overloads do
 * the work: they handle padding and call RunCbc, which expects whole blocks. The text overloads
 * wrap them with UTF-8 and Base64 conversion, and the Default ones supply the DESKey material. Key
 * and IV are loaded afresh for each pass.
 */
#include "data/security/DESUtil.h"

// Single DES lives in OpenSSL 3 only in its deprecated low-level API or in the legacy provider; the
// low-level API is part of libcrypto itself, so it works on machines without the legacy module.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

#include "data/security/Base64.h"
#include "data/security/CipherTextError.h"
#include "data/security/DESKey.h"
#include "data/security/TextEncoding.h"

namespace ZOdirid::Security {

namespace {

constexpr std::size_t kBlock = 8;

// The block is a bare array of 8 bytes, so the length has to be checked before the copy or a
// longer text would run past its end.
void FillBlock(DES_cblock& block, std::string_view text, const char* what) {
    const std::string ascii = TextEncoding::AsciiBytes(text);
    if (ascii.size() != kBlock)
        throw std::invalid_argument(std::string("a DES ") + what + " must be 8 characters long, not " +
                                    std::to_string(ascii.size()));
    std::copy(ascii.begin(), ascii.end(), block);
}

// One CBC pass over a whole number of blocks.
Bytes RunCbc(bool encrypt, std::span<const std::uint8_t> data, std::string_view key, std::string_view iv) {
    DES_cblock keyBlock;
    DES_cblock ivBlock;
    FillBlock(keyBlock, key, "key");
    FillBlock(ivBlock, iv, "IV");
    DES_key_schedule schedule;
    // The key bytes are text, so their parity bits are whatever the characters hold: DES ignores them.
    DES_set_key_unchecked(&keyBlock, &schedule);
    Bytes out(data.size());
    // This OpenSSL call overwrites the IV block with the chaining value for a next call. It works
    // on the local copy, so each pass starts from the caller's IV. The data must be whole blocks,
    // because a partial one would still be written out as 8 bytes, past the end of the buffer.
    DES_ncbc_encrypt(data.data(), out.data(), static_cast<long>(data.size()), &schedule, &ivBlock,
                     encrypt ? DES_ENCRYPT : DES_DECRYPT);
    // OPENSSL_cleanse is used because a compiler may drop an ordinary memset on an object about to
    // go out of scope.
    OPENSSL_cleanse(&schedule, sizeof schedule);
    return out;
}

}  // namespace

Bytes DESUtil::Encrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    // Between 1 and 8 bytes are added, each holding that count: 5 bytes get three of value 3, and
    // 8 bytes get a whole block of value 8. Deciphering can therefore tell padding from data.
    const std::size_t padding = kBlock - bytes.size() % kBlock;
    Bytes padded(bytes.begin(), bytes.end());
    padded.resize(bytes.size() + padding, static_cast<std::uint8_t>(padding));
    return RunCbc(true, padded, key, iv);
}

Bytes DESUtil::Decrypt(std::span<const std::uint8_t> bytes, std::string_view key, std::string_view iv) {
    // Even an empty text enciphers to one block, so empty input cannot be a real cipher text. The
    // check also makes plain.back() valid below.
    if (bytes.empty() || bytes.size() % kBlock != 0)
        throw CipherTextError("a DES cipher text must be one or more whole 8-byte blocks, not " +
                              std::to_string(bytes.size()) + " bytes");
    Bytes plain = RunCbc(false, bytes, key, iv);
    const std::uint8_t padding = plain.back();
    // The range test comes first, since it keeps plain.end() - padding inside the buffer. A plain
    // text ending in 3, 3, 3 loses three bytes; one ending in 2, 3, 3 is refused.
    if (padding == 0 || padding > kBlock ||
        !std::all_of(plain.end() - padding, plain.end(), [&](std::uint8_t b) { return b == padding; }))
        throw CipherTextError("the DES padding is invalid: a wrong key or damaged data");
    plain.resize(plain.size() - padding);
    return plain;
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    // The span argument selects the byte overload, which pads and enciphers; Base64 is added only
    // here.
    return Base64::Encode(Encrypt(AsBytes(TextEncoding::Utf8Bytes(text)), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return TextEncoding::Utf8Text(Decrypt(Base64::Decode(text), key, iv));
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
Bytes DESUtil::DefaultEncrypt(std::span<const std::uint8_t> bytes) {
    return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}
Bytes DESUtil::DefaultDecrypt(std::span<const std::uint8_t> bytes) {
    return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace ZOdirid::Security
