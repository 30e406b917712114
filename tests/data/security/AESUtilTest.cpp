/*
 * Pins the AES-CBC cipher to texts computed with another tool, then checks round trips, refused
 * input and the effect of wrong keys. Encrypt pads with zeros and returns Base64, and Decrypt
 * undoes both steps, so zeros at the end of a text cannot survive. Bad keys and IVs raise
 * invalid_argument, while bad cipher text raises CipherTextError.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/security/AESKey.h"
#include "data/security/AESUtil.h"
#include "data/security/CipherTextError.h"

using ZOdirid::Security::AESKey;
using ZOdirid::Security::AESUtil;
using ZOdirid::Security::AsBytes;
using ZOdirid::Security::AsText;
using ZOdirid::Security::CipherTextError;

namespace {
// Sixteen bytes select AES-128. The IV is one block, 16 bytes, whatever the key length.
constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIV = "fedcba9876543210";
}  // namespace

// Expected texts computed with the command line, the plain bytes zero-padded by hand to whole blocks:
//   { printf '%s' "$plain"; head -c $pad /dev/zero; } |
//     openssl enc -aes-128-cbc -nopad -K $(printf '%s' "$key" | xxd -p) -iv $(printf '%s' "$iv" | xxd -p) | base64 -w0
// (-aes-192-cbc and -aes-256-cbc for the longer keys).
TEST(AESUtil, EnciphersLikeOpenSslWithZeroPadding) {
    // Sizes are counted in UTF-8 bytes: "咖啡 café" has 6 + 1 + 5 = 12, is padded to 16 and gives 24
    // Base64 characters.
    const struct {
        std::string_view key, plain, cipher;
        const char* what;
    } cases[] = {
        {kKey, "", "", "empty text: empty cipher"},
        {kKey, "exactly16bytes!!", "eD+GI9OPnwB1+CipzeUeEg==", "16 bytes: one block, 24 characters"},
        {kKey, "seventeen bytes!!", "yHGxo9RpYNL6IvyqJP6rjIDFX07bvHVcZ5+nUaMGjUI=", "17 bytes: two blocks, 44 characters"},
        {kKey, "咖啡 café", "dExbu7MezV3X4LeC080oEg==", "UTF-8 text"},
        {"0123456789abcdef01234567", "hello", "Czo75OtDCxrOA6y2cPrRYw==", "24-byte key"},
        {"0123456789abcdef0123456789abcdef", "hello", "9tB988iMhQj7We3XGhBIXA==", "32-byte key"},
        {"é0123456789abcd", "hello", "ZlOoPF7hJSyZGdGPpneTxw==", "15 characters, 16 UTF-8 bytes of key"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AESUtil::Encrypt(c.plain, c.key, kIV), c.cipher) << c.what;
        // The empty text has an empty cipher, which Decrypt refuses, so this case has no way back.
        if (!c.plain.empty()) {
            EXPECT_EQ(AESUtil::Decrypt(c.cipher, c.key, kIV), c.plain) << c.what;
        }
    }
}

TEST(AESUtil, BuiltInMaterialStillEnciphersAsItAlwaysDid) {
    // Every save depends on these texts: the built-in key and IV must never change.
    EXPECT_EQ(AESUtil::Encrypt("100", AESKey::DefaultKey(), AESKey::DefaultIV()), "aLHIfBEO/u6mT3fJkbrhNt==");
    // The short forms must use the same key and IV as the explicit call above.
    EXPECT_EQ(AESUtil::DefaultEncrypt("100"), "aLHIfBEO/u6mT3fJkbrhNt==");
    EXPECT_EQ(AESUtil::DefaultDecrypt("aLHIfBEO/u6mT3fJkbrhNt=="), "100");
}

// Padding zeros look just like NULs in the text, so Decrypt strips both from the end: "ab" with
// two NULs is padded to 16 bytes and comes back as 2. NULs before the last other byte are kept.
TEST(AESUtil, RoundTripDropsTrailingNulsAndKeepsEverythingElse) {
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside the literals; a plain literal turned into a string would
    // end at the first one.
    const struct {
        std::string plain, back;
    } cases[] = {
        {"ab\0\0"s, "ab"},
        {"\0a\0b"s, "\0a\0b"s},
        {std::string(16, 'x') + "\0"s, std::string(16, 'x')},
        {"line\r\nbreak\ttab", "line\r\nbreak\ttab"},
    };
    for (const auto& c : cases) EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(c.plain, kKey, kIV), kKey, kIV), c.back);
}

// The byte form of the cipher holds the characters of the Base64 text, not the raw blocks. DESUtil
// differs here.
TEST(AESUtil, ByteFormsCarryBase64TextBytes) {
    const auto cipher = AESUtil::Encrypt(AsBytes("hello"), kKey, kIV);
    EXPECT_EQ(AsText(cipher), AESUtil::Encrypt("hello", kKey, kIV));
    EXPECT_EQ(AsText(AESUtil::Decrypt(cipher, kKey, kIV)), "hello");
}

// A text that is empty once its zeros are stripped is treated as undecipherable, so a block of
// zeros throws although its length is valid.
TEST(AESUtil, DecryptRejectsWhatCannotBeDeciphered) {
    const struct {
        std::string_view text;
        const char* what;
    } cases[] = {
        {"", "empty text: nothing but zeros"},
        {"C0vWcfZwfwm4OMPWyhxqPQ==", "a block of zeros"},
        {"not base64!", "not Base64"},
        {"AAAA", "3 bytes, not whole blocks"},
        {"eD+GI9OPnwB1+CipzeUeEgAA", "18 bytes, not whole blocks"},
    };
    for (const auto& c : cases) EXPECT_THROW(AESUtil::Decrypt(c.text, kKey, kIV), CipherTextError) << c.what;
}

TEST(AESUtil, RejectsKeysAndIVsOfTheWrongLength) {
    // Lengths 0, 5, 15 and 17 miss the accepted 16, 24 and 32 bytes, and both directions check
    // them.
    for (std::string_view key : {"", "short", "0123456789abcde", "0123456789abcdef0"}) {
        EXPECT_THROW(AESUtil::Encrypt("x", key, kIV), std::invalid_argument) << key;
        EXPECT_THROW(AESUtil::Decrypt("eD+GI9OPnwB1+CipzeUeEg==", key, kIV), std::invalid_argument) << key;
    }
    EXPECT_THROW(AESUtil::Encrypt("x", kKey, "fedcba987654321"), std::invalid_argument);
    EXPECT_THROW(AESUtil::Encrypt("x", kKey, "fedcba9876543210f"), std::invalid_argument);
}

// Zero padding holds nothing to verify, so a wrong key yields garbage instead of an error. In CBC
// the IV is mixed by XOR into the first block only: the first byte becomes 'f' ^ 'f' ^ '0' = '0',
// while the second block depends on the cipher block before it and stays intact.
TEST(AESUtil, WrongKeyGarblesWithoutFailingAndWrongIVGarblesOnlyTheFirstBlock) {
    const std::string plain = "first block 16b!second block 16!";
    const std::string cipher = AESUtil::Encrypt(plain, kKey, kIV);
    EXPECT_NE(AESUtil::Decrypt(cipher, "fedcba9876543210", kIV), plain);
    const std::string wrongIV = AESUtil::Decrypt(cipher, kKey, "0000000000000000");
    EXPECT_NE(wrongIV.substr(0, 16), plain.substr(0, 16));
    EXPECT_EQ(wrongIV.substr(wrongIV.size() - 16), plain.substr(16));
}
