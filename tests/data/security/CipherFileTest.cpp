/*
 * Checks the helpers that encrypt straight to files and decrypt from them, for AES and DES. Each
 * test works in its own temporary directory and uses FileBytes to look at or plant the raw
 * content, so the format on disk is tested apart from the round trip. The formats differ: AES
 * files hold Base64 in both forms, DES files only in the text form.
 */
#include <gtest/gtest.h>

#include "data/security/AESFileUtil.h"
#include "data/security/AESUtil.h"
#include "data/security/Base64.h"
#include "data/security/DESFileUtil.h"
#include "data/security/DESUtil.h"
#include "data/security/FileBytes.h"
#include "engine/io/TempDir.h"

using namespace ZOdirid::Security;
using engine::io::TempDir;

namespace {
constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIV = "fedcba9876543210";
// DES takes 8 bytes for the key and 8 for the IV, where AES above takes 16 for each.
constexpr std::string_view kDesKey = "12345678";
constexpr std::string_view kDesIV = "abcdefgh";
}  // namespace

TEST(CipherFiles, AesFilesHoldBase64TextInBothForms) {
    const TempDir dir;
    AESFileUtil::WriteAllText(dir / "text", "咖啡 café", kAesKey, kAesIV);
    EXPECT_EQ(FileBytes::Read(dir / "text"), "dExbu7MezV3X4LeC080oEg==");
    EXPECT_EQ(AESFileUtil::ReadAllText(dir / "text", kAesKey, kAesIV), "咖啡 café");

    AESFileUtil::WriteAllBytes(dir / "bytes", AsBytes("hello"), kAesKey, kAesIV);
    // The byte form writes the same characters as the text form, so either kind of reader can open
    // the file.
    EXPECT_EQ(FileBytes::Read(dir / "bytes"), AESUtil::Encrypt("hello", kAesKey, kAesIV));
    EXPECT_EQ(AsText(AESFileUtil::ReadAllBytes(dir / "bytes", kAesKey, kAesIV)), "hello");
}

TEST(CipherFiles, DesTextFilesHoldBase64AndByteFilesRawCipher) {
    const TempDir dir;
    // Even an empty text gets a full block of padding: 8 raw bytes, or 12 Base64 characters in the
    // text file.
    DESFileUtil::WriteAllText(dir / "text", "", kDesKey, kDesIV);
    EXPECT_EQ(FileBytes::Read(dir / "text"), "WCm8Y3ZhCYk=");
    EXPECT_EQ(DESFileUtil::ReadAllText(dir / "text", kDesKey, kDesIV), "");

    DESFileUtil::WriteAllBytes(dir / "bytes", AsBytes(""), kDesKey, kDesIV);
    // This file holds the 8 raw bytes, so they are encoded here to compare with the same text as
    // above.
    EXPECT_EQ(Base64::Encode(AsBytes(FileBytes::Read(dir / "bytes"))), "WCm8Y3ZhCYk=");
    EXPECT_TRUE(DESFileUtil::ReadAllBytes(dir / "bytes", kDesKey, kDesIV).empty());
}

TEST(CipherFiles, DefaultDesHelpersConvertFilesBothWays) {
    const TempDir dir;
    DESFileUtil::DefaultWrite(dir / "index", R"({"Version":1})");
    EXPECT_EQ(FileBytes::Read(dir / "index"), "E++2EDr4PtgobfhMAnaPaQ==");
    EXPECT_EQ(DESFileUtil::DefaultRead(dir / "index"), R"({"Version":1})");

    FileBytes::Write(dir / "plain", "config text");
    // The source comes first and the target second, in both conversions.
    DESFileUtil::DefaultEncrypt(dir / "plain", dir / "sealed");
    EXPECT_EQ(FileBytes::Read(dir / "sealed"), DESUtil::DefaultEncrypt("config text"));
    DESFileUtil::DefaultDecrypt(dir / "sealed", dir / "opened");
    EXPECT_EQ(FileBytes::Read(dir / "opened"), "config text");
}

TEST(CipherFiles, TextReadsSkipAByteOrderMark) {
    const TempDir dir;
    // EF BB BF is the UTF-8 mark, which is not Base64 and must go before decoding. The text after
    // it may not start with a hex digit, or the compiler would read it as part of the \xBF escape.
    FileBytes::Write(dir / "bom", "\xEF\xBB\xBFWCm8Y3ZhCYk=");
    EXPECT_EQ(DESFileUtil::ReadAllText(dir / "bom", kDesKey, kDesIV), "");
}

TEST(CipherFiles, WriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const TempDir dir;
    // The old 100 bytes are longer than the 24 characters that replace them, so a leftover tail
    // would spoil the decoding.
    FileBytes::Write(dir / "file", std::string(100, 'x'));
    AESFileUtil::WriteAllText(dir / "file", "short", kAesKey, kAesIV);
    EXPECT_EQ(AESFileUtil::ReadAllText(dir / "file", kAesKey, kAesIV), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(CipherFiles, MissingFilesAndDirectoriesFailWithTheirPath) {
    const TempDir dir;
    EXPECT_THROW(AESFileUtil::ReadAllText(dir / "missing", kAesKey, kAesIV), std::filesystem::filesystem_error);
    EXPECT_THROW(DESFileUtil::ReadAllBytes(dir / "missing", kDesKey, kDesIV), std::filesystem::filesystem_error);
    // Writing does not create missing directories.
    EXPECT_THROW(DESFileUtil::DefaultWrite(dir.Path() / "no" / "such" / "dir", "x"), std::filesystem::filesystem_error);
}
