/*
 * Checks the MD5 helpers against digests computed with another tool. Text, byte and file forms
 * must agree, because EncryptedPrefs names its entries by these digests.
 */
#include <gtest/gtest.h>

#include "data/security/Bytes.h"
#include "data/security/MD5Util.h"
#include "data/security/FileBytes.h"
#include "engine/io/TempDir.h"

using ZOdirid::Security::AsBytes;
using ZOdirid::Security::FileBytes;
using ZOdirid::Security::MD5Util;
using engine::io::TempDir;

// Expected digests computed with: printf '%s' "$text" | md5sum
TEST(MD5Util, DigestsAreLowerCaseHexOfTheUtf8Bytes) {
    // Non-ASCII text is hashed by its UTF-8 bytes, so "咖啡" counts as 6 bytes.
    const struct {
        std::string_view text, digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"game_coins", "c32ca78e0fa959aadf622e31a1ae9515"},
        {"咖啡", "a761914f9760af3c112e24f08dea1b16"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MD5Util::GetMD5(c.text), c.digest) << c.text;
        EXPECT_EQ(MD5Util::GetMD5(AsBytes(c.text)), c.digest) << c.text;
    }
}

TEST(MD5Util, FileDigestMatchesTheBytesAndAMissingFileFails) {
    const TempDir dir;
    const auto path = dir / "patch.bin";
    FileBytes::Write(path, "The quick brown fox jumps over the lazy dog");
    // The same digest as for this sentence in the table above, so the file form adds or converts
    // nothing.
    EXPECT_EQ(MD5Util::GetMD5ForFile(path), "9e107d9d372bb6826bd81d3542a419d6");
    std::filesystem::remove(path);
    // A missing file throws and does not yield the digest of empty input.
    EXPECT_THROW(MD5Util::GetMD5ForFile(path), std::filesystem::filesystem_error);
}

TEST(MD5Util, EqualIgnoreCaseMatchesAnUpperCaseCopy) {
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("9e107d9d372bb6826bd81d3542a419d6", "9EB88456CDC9F321346BDA081278BE38"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("9e107d9d372bb6826bd81d3542a419d6", "9e96b6d825809d6011e50cd9c9403246"));
    // Texts of different length are unequal, even when one begins with the other.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
}
