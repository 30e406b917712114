/*
 * Pins what TextEncoding puts in place of malformed UTF-8 and of characters outside ASCII.
 * Utf8Text takes bytes and Utf8Bytes takes text; both give the same result for the first table but
 * differ on an encoded surrogate.
 */
#include <gtest/gtest.h>

#include "data/security/Bytes.h"
#include "data/security/TextEncoding.h"

using ZOdirid::Security::AsBytes;
using ZOdirid::Security::TextEncoding;

TEST(TextEncoding, InvalidUtf8BecomesReplacementCharacters) {
    // Literals such as "a\xFF" "b" are split because a hex escape takes in every hex digit after
    // it, here the b too.
    const struct {
        std::string_view bytes, text;
        const char* what;
    } cases[] = {
        {"plain café 咖啡 😀", "plain café 咖啡 😀", "valid text is unchanged"},
        {"a\xFF" "b", "a\uFFFD" "b", "a byte that never starts a character"},
        {"\xE5\x92" "x", "\uFFFD" "x", "a cut three-byte character is one replacement"},
        {"\xC0\xAF", "\uFFFD\uFFFD", "an overlong form"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD", "beyond U+10FFFF"},
        {"\xE5", "\uFFFD", "text ending inside a character"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::Utf8Text(AsBytes(c.bytes)), c.text) << c.what;
        EXPECT_EQ(TextEncoding::Utf8Bytes(c.bytes), c.text) << c.what;
    }
}

TEST(TextEncoding, ALoneSurrogateKeptByTheJsonLayerEncodesAsOneReplacement) {
    EXPECT_EQ(TextEncoding::Utf8Bytes("a\xED\xA0\x80" "b"), "a\uFFFD" "b");
    // As raw bytes, ED cannot be followed by A0, so each of the three bytes is replaced on its
    // own.
    EXPECT_EQ(TextEncoding::Utf8Text(AsBytes("a\xED\xA0\x80" "b")), "a\uFFFD\uFFFD\uFFFD" "b");
}

TEST(TextEncoding, AsciiTurnsEveryOtherCharacterIntoAQuestionMark) {
    EXPECT_EQ(TextEncoding::AsciiBytes("key é咖😀!"), "key ???" "!");
}
