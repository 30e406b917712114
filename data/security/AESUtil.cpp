/*
 * Enciphers and deciphers texts and byte buffers with AES-CBC through OpenSSL's EVP interface.
 * Enciphering pads the bytes with zeros to whole blocks, runs one CBC pass and encodes the result
 * as Base64; deciphering undoes these steps in reverse order. The text and byte overloads meet in
 * Cipher and DecryptInternal and differ only in how they convert input and output. Each pass makes
 * its own context and starts again from the given IV, so no chaining state carries over between
 * calls.
 */
#include "data/security/AESUtil.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "data/security/AESKey.h"
#include "data/security/Base64.h"
#include "data/security/CipherTextError.h"
#include "data/security/TextEncoding.h"

namespace ZOdirid::Security {

namespace {

constexpr std::size_t kBlock = 16;

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// ERR_get_error takes the oldest entry off the calling thread's OpenSSL error queue, so the number
// in the message belongs to the earliest error still queued.
[[noreturn]] void FailInOpenSsl(const char* step) {
    throw std::runtime_error(std::string("AES ") + step + " failed in OpenSSL (error " +
                             std::to_string(ERR_get_error()) + ")");
}

// The key length alone picks the AES variant: 16 bytes give AES-128, 32 give AES-256.
const EVP_CIPHER* CbcFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("an AES key must be 16, 24 or 32 bytes long, not " + std::to_string(keyLength));
    }
}

// One whole-buffer CBC pass without padding; `data` is a whole number of blocks.
Bytes RunCbc(bool encrypt, std::span<const std::uint8_t> data, std::string_view key, std::string_view iv) {
    // Lengths are checked on the UTF-8 bytes and not on characters: 15 ASCII letters and one
    // two-byte letter make 17 bytes, which CbcFor refuses.
    const std::string keyBytes = TextEncoding::Utf8Bytes(key);
    const std::string ivBytes = TextEncoding::Utf8Bytes(iv);
    const EVP_CIPHER* cipher = CbcFor(keyBytes.size());
    if (ivBytes.size() != kBlock)
        throw std::invalid_argument("an AES IV must be 16 bytes long, not " + std::to_string(ivBytes.size()));

    // The smart pointer frees the context on every way out, including the throws below.
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) FailInOpenSsl("set-up");
    // Padding has to be switched off because the callers pad and strip zeros themselves. Left on,
    // OpenSSL would add its own PKCS#7 bytes when enciphering and demand them when deciphering.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, AsBytes(keyBytes).data(), AsBytes(ivBytes).data(),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        FailInOpenSsl("set-up");

    // One block of slack is more than a pass over whole blocks needs; the resize below cuts the
    // buffer to what was written. For 32 bytes in, the buffer is 48 and ends at 32.
    Bytes out(data.size() + kBlock);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        FailInOpenSsl(encrypt ? "enciphering" : "deciphering");
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

}  // namespace

Bytes AESUtil::Cipher(std::span<const std::uint8_t> plain, std::string_view key, std::string_view iv) {
    // Zero padding adds nothing to a whole number of blocks, so an empty text gives an empty cipher.
    Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole blocks: 20 bytes become 35 / 16 * 16 = 32, while 16 stay 16.
    padded.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    return RunCbc(true, padded, key, iv);
}

Bytes AESUtil::DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
    const Bytes cipher = Base64::Decode(data);
    // Checked before the pass, because OpenSSL would refuse a partial block without padding and
    // the failure would surface as a std::runtime_error instead of a CipherTextError.
    if (cipher.size() % kBlock != 0)
        throw CipherTextError("an AES cipher text must be a whole number of 16-byte blocks, not " +
                              std::to_string(cipher.size()) + " bytes");
    Bytes plain = RunCbc(false, cipher, key, iv);
    // Zero padding cannot be told from zero bytes of the data: every trailing zero goes.
    std::size_t length = plain.size();
    while (length > 0 && plain[length - 1] == 0) --length;
    // An empty input text ends here too, since it decodes to no bytes at all.
    if (length == 0) throw CipherTextError("the AES plain text holds no byte other than zero");
    plain.resize(length);
    return plain;
}

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Base64::Encode(Cipher(AsBytes(TextEncoding::Utf8Bytes(data)), key, iv));
}

// The returned bytes are the characters of the Base64 text, not raw cipher bytes, so they can be
// stored as text.
Bytes AESUtil::Encrypt(std::span<const std::uint8_t> data, std::string_view key, std::string_view iv) {
    const std::string text = Base64::Encode(Cipher(data, key, iv));
    return Bytes(text.begin(), text.end());
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return TextEncoding::Utf8Text(DecryptInternal(data, key, iv));
}

Bytes AESUtil::Decrypt(std::span<const std::uint8_t> data, std::string_view key, std::string_view iv) {
    return DecryptInternal(TextEncoding::Utf8Text(data), key, iv);
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

}  // namespace ZOdirid::Security
