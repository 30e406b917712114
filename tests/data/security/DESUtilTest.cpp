/*
 * Pins the DES-CBC cipher to texts computed with another tool, then checks the byte forms, refused
 * input and a wrong IV. Encrypt adds PKCS#7 padding, which Decrypt verifies and removes, so texts
 * come back exactly, empty ones included. The text forms carry Base64, the byte forms raw cipher
 * blocks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/security/Base64.h"
#include "data/security/CipherTextError.h"
#include "data/security/DESKey.h"
#include "data/security/DESUtil.h"

using ZOdirid::Security::AsBytes;
using ZOdirid::Security::AsText;
using ZOdirid::Security::Base64;
using ZOdirid::Security::CipherTextError;
using ZOdirid::Security::DESKey;
using ZOdirid::Security::DESUtil;

namespace {
// Both are exactly 8 bytes, the only length accepted.
constexpr std::string_view kKey = "12345678";
constexpr std::string_view kIV = "abcdefgh";
}  // namespace

// Expected texts computed with the command line:
//   printf '%s' "$plain" | openssl enc -des-cbc -provider legacy -provider default
//     -K $(printf '%s' "$key" | xxd -p) -iv $(printf '%s' "$iv" | xxd -p) | base64 -w0
TEST(DESUtil, EnciphersLikeOpenSslWithPkcs7Padding) {
    // Padding adds 1 to 8 bytes: "key" gets 5 and fills one block. In the last case é becomes a
    // single ?, which makes 8 key bytes, although the UTF-8 form has 9.
    const struct {
        std::string_view key, plain, cipher;
        const char* what;
    } cases[] = {
        {kKey, "", "WCm8Y3ZhCYk=", "empty text: one block of padding, 12 characters"},
        {kKey, "8 bytes!", "W8QG0fyagiLruNagVu0twQ==", "8 bytes: a whole block of padding added"},
        {kKey, "咖啡 café", "EVaPq+fsSHFqQb8F9zdfrA==", "UTF-8 text"},
        {"é2345678", "key", "RhpnJ9hhqPo=", "a non-ASCII key character counts as ?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DESUtil::Encrypt(c.plain, c.key, kIV), c.cipher) << c.what;
        EXPECT_EQ(DESUtil::Decrypt(c.cipher, c.key, kIV), c.plain) << c.what;
    }
    // Two raw blocks, where the Base64 form of the same text has 24 characters.
    EXPECT_EQ(DESUtil::Encrypt(AsBytes("8 bytes!"), kKey, kIV).size(), 16u);
}

TEST(DESUtil, BuiltInMaterialStillEnciphersAsItAlwaysDid) {
    // The patch index and the client configuration depend on this text: the built-in key and IV must never change.
    EXPECT_EQ(DESUtil::DefaultEncrypt(R"({"Version":1})"), "E++4LOk7ClehawaJPanHdH==");
    EXPECT_EQ(DESUtil::Encrypt(R"({"Version":1})", DESKey::DefaultKey(), DESKey::DefaultIV()), "E++4LOk7ClehawaJPanHdH==");
    EXPECT_EQ(DESUtil::DefaultDecrypt("E++4LOk7ClehawaJPanHdH=="), R"({"Version":1})");
}

TEST(DESUtil, ByteFormsCarryRawCipherBytes) {
    const auto cipher = DESUtil::Encrypt(AsBytes(""), kKey, kIV);
    EXPECT_EQ(Base64::Encode(cipher), "WCm8Y3ZhCYk=");
    EXPECT_TRUE(DESUtil::Decrypt(cipher, kKey, kIV).empty());
    // The text ends in a byte that looks like padding of length 1. It survives because its 4 bytes
    // get 4 bytes of real padding, and only those are removed.
    EXPECT_EQ(AsText(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(AsBytes("raw\x01")))), "raw\x01");
}

// An empty cipher is invalid here, since even an empty text yields one block. A wrong key is
// noticed only through the padding, so another wrong key could by chance pass and give garbage.
TEST(DESUtil, DecryptRejectsWhatCannotBeDeciphered) {
    const struct {
        std::string_view text, key;
        const char* what;
    } cases[] = {
        {"", kKey, "no block at all"},
        {"not base64", kKey, "not Base64"},
        {"AAAA", kKey, "3 bytes, not whole blocks"},
        {"PXWVqYv/gJ0=", kKey, "a block without valid padding"},
        {"W8QG0fyagiLruNagVu0twQ==", "87654321", "a wrong key breaks the padding"},
    };
    for (const auto& c : cases) EXPECT_THROW(DESUtil::Decrypt(c.text, c.key, kIV), CipherTextError) << c.what;
}

TEST(DESUtil, RejectsKeysAndIVsOfTheWrongLength) {
    // The same strings serve as keys and then as IVs, with lengths 0, 7 and 9.
    for (std::string_view key : {"", "1234567", "123456789"}) {
        EXPECT_THROW(DESUtil::Encrypt("x", key, kIV), std::invalid_argument) << key;
        EXPECT_THROW(DESUtil::Encrypt("x", kKey, key), std::invalid_argument) << key;
    }
}

// The 16 bytes of text make a third block of padding only. It does not depend on the IV, so
// Decrypt succeeds and returns a garbled first block: its first letter is 'b' ^ 'a' ^ 'h' = 'k'.
TEST(DESUtil, WrongIVGarblesOnlyTheFirstBlock) {
    const std::string cipher = DESUtil::Encrypt("block 1!block 2!", kKey, kIV);
    const std::string plain = DESUtil::Decrypt(cipher, kKey, "hgfedcba");
    EXPECT_NE(plain.substr(0, 8), "block 1!");
    EXPECT_EQ(plain.substr(plain.size() - 8), "block 2!");
}
