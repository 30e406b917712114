/*
 * Checks a typed preference store whose entries are encrypted. A setter turns its value into text
 * that is the same under every culture, encrypts it with the built-in AES key and stores it under
 * the MD5 digest of the name; a getter goes the other way and parses the text. Missing, empty or
 * unparsable entries give the caller's opt, while entries that cannot be deciphered throw. The
 * tests share the current PrefStore and the current culture, both global, so the fixture resets
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/security/AESUtil.h"
#include "data/security/CipherTextError.h"
#include "data/security/EncryptedPrefs.h"
#include "data/security/MD5Util.h"
#include "engine/core/Culture.h"
#include "engine/io/PrefStore.h"

using engine::Culture;
using engine::io::PrefStore;
using ZOdirid::Security::AESUtil;
using ZOdirid::Security::CipherTextError;
using ZOdirid::Security::EncryptedPrefs;
using ZOdirid::Security::MD5Util;

namespace {

// The list mixes cultures with a decimal point and cultures with a decimal comma, such as de-DE
// and fr-FR.
constexpr std::string_view kCultures[] = {"zh-CN", "zh-TW", "en-US", "ja-JP", "ko-KR", "fr-FR",
                                          "de-DE", "ru-RU", "pt-PT", "es-ES", "it-IT", "nl-NL"};

class EncryptedPrefsTest : public testing::Test {
protected:
    // Drops the current store, so that no test sees entries left by another.
    void SetUp() override { PrefStore::SetCurrent(nullptr); }
    void TearDown() override {
        // Tests leave other cultures behind, the loop over kCultures for example ends with nl-NL,
        // and the setting is global.
        Culture::SetCurrent(Culture::Get("en-US"));
        PrefStore::SetCurrent(nullptr);
    }
    // The plain text of the raw entry under the name's digest.
    static std::string StoredText(std::string_view name) {
        // Goes around the typed getters, so a test sees the exact text that was encrypted and not
        // just a value that parses back.
        return AESUtil::DefaultDecrypt(PrefStore::Current().GetString(MD5Util::GetMD5(name)));
    }
};

}  // namespace

TEST_F(EncryptedPrefsTest, EntryIsStoredUnderTheMd5OfItsNameAsAesOfItsText) {
    EncryptedPrefs::SetInt("game_coins", 100);
    // The plain name must not appear as a key in the store.
    EXPECT_FALSE(PrefStore::Current().HasKey("game_coins"));
    EXPECT_EQ(PrefStore::Current().GetString("c32ca78e0fa959aadf622e31a1ae9515"), "aLZPkCJD/b7kI3uNxfmaTg==");
    EXPECT_EQ(EncryptedPrefs::GetInt("game_coins", 0), 100);
}

TEST_F(EncryptedPrefsTest, EveryTypeRoundTripsUnderEveryCulture) {
    for (std::string_view name : kCultures) {
        SCOPED_TRACE(name);
        Culture::SetCurrent(Culture::Get(name));
        for (std::int32_t v : {0, -5, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
            EncryptedPrefs::SetInt("int", v);
            // The fallback 1 is not among the values, so an entry that fails to parse cannot pass
            // as a round trip. The getters below follow the same rule, with !v for bool.
            EXPECT_EQ(EncryptedPrefs::GetInt("int", 1), v);
        }
        for (std::int64_t v : {std::numeric_limits<std::int64_t>::min(), std::int64_t{1} << 40}) {
            EncryptedPrefs::SetLong("long", v);
            EXPECT_EQ(EncryptedPrefs::GetLong("long", 1), v);
        }
        // These need no more than seven significant digits, so the shortened text still gives back
        // the same float.
        for (float v : {1.5f, -0.25f, 3.4e38f, 1.0e-7f, 1234567.0f}) {
            EncryptedPrefs::SetFloat("float", v);
            EXPECT_EQ(EncryptedPrefs::GetFloat("float", 1), v);
        }
        // A double is written with 15 significant digits, enough for these values. 1.0 / 3 would
        // not come back equal, which is why it appears only in the test of text forms.
        for (double v : {0.1, -1234567.891, 1e300, -2.5e-10, std::numeric_limits<double>::infinity()}) {
            EncryptedPrefs::SetDouble("double", v);
            EXPECT_EQ(EncryptedPrefs::GetDouble("double", 1), v);
        }
        for (bool v : {true, false}) {
            EncryptedPrefs::SetBool("bool", v);
            EXPECT_EQ(EncryptedPrefs::GetBool("bool", !v), v);
        }
        EncryptedPrefs::SetString("text", "咖啡 café");
        EXPECT_EQ(EncryptedPrefs::GetString("text", ""), "咖啡 café");
    }
}

TEST_F(EncryptedPrefsTest, FloatsAreWrittenInvariantSoAnotherLanguageReadsTheSameNumber) {
    Culture::SetCurrent(Culture::Get("fr-FR"));
    EncryptedPrefs::SetFloat("f", 1.5f);
    EncryptedPrefs::SetDouble("d", -2.25);
    EncryptedPrefs::SetInt("i", -5);
    // French writes 1,5, but the entry must hold 1.5, or the value would be lost or changed once
    // the player switches language.
    EXPECT_EQ(StoredText("f"), "1.5");
    EXPECT_EQ(StoredText("d"), "-2.25");
    EXPECT_EQ(StoredText("i"), "-5");
    Culture::SetCurrent(Culture::Get("en-US"));
    EXPECT_EQ(EncryptedPrefs::GetFloat("f", 0), 1.5f);
    EXPECT_EQ(EncryptedPrefs::GetDouble("d", 0), -2.25);
}

TEST_F(EncryptedPrefsTest, TextFormsOfEachType) {
    const struct {
        // Lambdas without captures convert to plain function pointers, so each row can call a
        // different setter. All of them write to "v" and replace the entry before.
        void (*set)();
        std::string_view text;
    } cases[] = {
        {[] { EncryptedPrefs::SetBool("v", true); }, "True"},
        {[] { EncryptedPrefs::SetBool("v", false); }, "False"},
        {[] { EncryptedPrefs::SetLong("v", -9000000000); }, "-9000000000"},
        {[] { EncryptedPrefs::SetFloat("v", 0.1f); }, "0.1"},
        {[] { EncryptedPrefs::SetFloat("v", 1.0e20f); }, "1E+20"},
        {[] { EncryptedPrefs::SetDouble("v", 1.0 / 3); }, "0.333333333333333"},
        {[] { EncryptedPrefs::SetDouble("v", 1.5e-7); }, "1.5E-07"},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(StoredText("v"), c.text);
    }
}

TEST_F(EncryptedPrefsTest, TypedGettersParseAnyEntryTheyCanAndGiveTheirOptOtherwise) {
    EncryptedPrefs::SetInt("five", 5);
    // Entries carry no type, only text, so "5" can be read as any number.
    EXPECT_EQ(EncryptedPrefs::GetLong("five", 0), 5);
    EXPECT_EQ(EncryptedPrefs::GetDouble("five", 0), 5.0);
    // "5" is no bool. Asking with both fallbacks shows that the result is opt and not a parsed
    // value.
    EXPECT_EQ(EncryptedPrefs::GetBool("five", true), true);
    EXPECT_EQ(EncryptedPrefs::GetBool("five", false), false);

    // 2^33 is 8589934592, above the int maximum of 2147483647, so GetInt gives opt instead of a
    // truncated number.
    EncryptedPrefs::SetLong("big", std::int64_t{1} << 33);
    EXPECT_EQ(EncryptedPrefs::GetInt("big", -1), -1);

    // Letter case and surrounding white space do not matter for a bool.
    for (std::string_view text : {"true", " TRUE ", "\tTrue\n"}) {
        EncryptedPrefs::SetString("flag", text);
        EXPECT_TRUE(EncryptedPrefs::GetBool("flag", false)) << text;
    }
    EncryptedPrefs::SetString("flag", "yes");
    EXPECT_TRUE(EncryptedPrefs::GetBool("flag", true));
    EncryptedPrefs::SetString("n", " +7 ");
    EXPECT_EQ(EncryptedPrefs::GetInt("n", 0), 7);
    // An int may have spaces and a sign around its digits, but no decimal point, so this one gives
    // opt.
    EncryptedPrefs::SetString("n", "7.0");
    EXPECT_EQ(EncryptedPrefs::GetInt("n", 0), 0);
}

TEST_F(EncryptedPrefsTest, MissingAndEmptyEntriesGiveOpt) {
    EXPECT_FALSE(EncryptedPrefs::hasKey("never"));
    EXPECT_EQ(EncryptedPrefs::GetString("never", "opt"), "opt");
    EXPECT_EQ(EncryptedPrefs::GetInt("never", 42), 42);
    // Reading with a fallback must not store that fallback.
    EXPECT_FALSE(EncryptedPrefs::hasKey("never"));

    // An empty text encrypts to an empty text. The entry therefore exists, as the unused "absent"
    // shows, but the getters treat it like a missing one and do not throw, although
    // AESUtil::Decrypt refuses an empty cipher.
    EncryptedPrefs::SetString("empty", "");
    EXPECT_TRUE(EncryptedPrefs::hasKey("empty"));
    EXPECT_EQ(PrefStore::Current().GetString(MD5Util::GetMD5("empty"), "absent"), "");
    EXPECT_EQ(EncryptedPrefs::GetString("empty", "opt"), "opt");
    EXPECT_EQ(EncryptedPrefs::GetInt("empty", 3), 3);
}

TEST_F(EncryptedPrefsTest, TrailingNulsAreLostAndNamesAreCaseSensitive) {
    using namespace std::string_literals;
    EncryptedPrefs::SetString("s", "ab\0\0"s);
    EXPECT_EQ(EncryptedPrefs::GetString("s", ""), "ab");
    // Names that differ only in case have different digests and so separate entries.
    EncryptedPrefs::SetInt("Coins", 1);
    EncryptedPrefs::SetInt("coins", 2);
    EXPECT_EQ(EncryptedPrefs::GetInt("Coins", 0), 1);
    EXPECT_EQ(EncryptedPrefs::GetInt("coins", 0), 2);
}

TEST_F(EncryptedPrefsTest, EntriesThatCannotBeDecipheredFailEveryGetter) {
    // Sixteen NULs encrypt to a valid block, but nothing is left once the zeros are stripped,
    // which counts as undecipherable.
    const std::string zeros = AESUtil::DefaultEncrypt(std::string(16, '\0'));
    for (const std::string& raw : {std::string("not base64!"), std::string("AAAA"), zeros}) {
        SCOPED_TRACE(raw);
        // Writes to the store directly, since the setters would encrypt the text and make it
        // valid.
        PrefStore::Current().SetString(MD5Util::GetMD5("bad"), raw);
        EXPECT_TRUE(EncryptedPrefs::hasKey("bad"));
        // The getters throw here and do not fall back to opt, so damaged data is not mistaken for
        // a missing entry.
        EXPECT_THROW(EncryptedPrefs::GetString("bad", ""), CipherTextError);
        EXPECT_THROW(EncryptedPrefs::GetInt("bad", 0), CipherTextError);
        EXPECT_THROW(EncryptedPrefs::GetBool("bad", false), CipherTextError);
        EXPECT_THROW(EncryptedPrefs::GetDouble("bad", 0), CipherTextError);
    }
}
