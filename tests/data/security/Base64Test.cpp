/*
 * Checks the Base64 encoder and its strict decoder, which skips spaces and line breaks but throws
 * CipherTextError on malformed text.
 */
#include <gtest/gtest.h>

#include "data/security/Base64.h"
#include "data/security/CipherTextError.h"

using ZOdirid::Security::AsBytes;
using ZOdirid::Security::Base64;
using ZOdirid::Security::CipherTextError;

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    // The last case needs its explicit length of 3, because the literal contains a NUL that would
    // otherwise end it.
    const struct {
        std::string_view plain, text;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string_view("\xFF\xFE\x00", 3), "//4A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(c.plain)), c.text);
        const auto decoded = Base64::Decode(c.text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.plain) << c.text;
    }
}

TEST(Base64, SkipsLineBreaksAndSpacesLikeThePlatformDecoder) {
    const auto decoded = Base64::Decode(" Zm9v\r\nYmFy\n");
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "foobar");
}

TEST(Base64, RejectsMalformedText) {
    // Covers lengths that are no multiple of four, padding that is misplaced, too long or followed
    // by more text, and characters outside the standard alphabet, such as the '-' of the URL
    // variant.
    for (std::string_view text : {"Zm9", "Zm9vY", "Zm=v", "Z===", "====", "Zm9v====", "Zm9-", "Zm9v\tYm@y", "Zg==Zg=="})
        EXPECT_THROW(Base64::Decode(text), CipherTextError) << text;
}
