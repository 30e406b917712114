/*
 * Keeps preferences in PrefStore with the MD5 of the key as the entry name and the AES cipher of
 * the value as its content. Every typed setter formats its value as text and ends in SetString;
 * every getter goes through ReadText, and the numeric and bool ones then parse the result. A
 * missing entry gives the caller's default, while one that cannot be deciphered throws
 * CipherTextError.
 */
#include "data/security/EncryptedPrefs.h"

#include "data/json/NumberText.h"
#include "data/security/AESKey.h"
#include "data/security/AESUtil.h"
#include "data/security/MD5Util.h"
#include "engine/core/Culture.h"
#include "engine/io/PrefStore.h"

namespace ZOdirid::Security {

namespace {

using engine::Culture;
using engine::io::PrefStore;
using ZOdirid::Data::Json::NumberText;

// The default stands in both for a missing entry and for text that does not parse. Errors from
// deciphering have already been thrown by ReadText.
template <typename T, typename Parse>
T ReadParsed(const std::optional<std::string>& text, T opt, Parse parse) {
    if (!text) return opt;
    return parse(*text).value_or(opt);
}

}  // namespace

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    // Reading and hasKey derive the entry name in the same way. A change to it in one place would
    // leave existing entries unreachable.
    const std::string name = MD5Util::GetMD5(key);
    PrefStore::Current().SetString(name, AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

std::optional<std::string> EncryptedPrefs::ReadText(std::string_view key) {
    const std::string stored = PrefStore::Current().GetString(MD5Util::GetMD5(key), "");
    // Needed because AESUtil::Decrypt throws for an empty text. The empty string also enciphers to
    // an empty text, so an entry set to it reads as missing.
    if (stored.empty()) return std::nullopt;
    return AESUtil::Decrypt(stored, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view opt) {
    return ReadText(key).value_or(std::string(opt));
}

// GetInt parses with the current culture as well, so writer and reader have to change together.
void EncryptedPrefs::SetInt(std::string_view key, std::int32_t value) {
    SetString(key, Culture::Current().FormatInteger(value));
}
void EncryptedPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, Culture::Current().FormatInteger(value));
}
// The invariant culture keeps the decimal separator the same whatever culture is current, so a
// saved fraction can still be read after a change of language.
void EncryptedPrefs::SetFloat(std::string_view key, float value) {
    SetString(key, Culture::Invariant().FormatFloat(value, NumberText::kFloatDigits));
}
void EncryptedPrefs::SetDouble(std::string_view key, double value) {
    SetString(key, Culture::Invariant().FormatFloat(value, NumberText::kDoubleDigits));
}
void EncryptedPrefs::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

std::int32_t EncryptedPrefs::GetInt(std::string_view key, std::int32_t opt) {
    return ReadParsed(ReadText(key), opt, [](std::string_view t) { return Culture::Current().ParseInt32(t); });
}
std::int64_t EncryptedPrefs::GetLong(std::string_view key, std::int64_t opt) {
    return ReadParsed(ReadText(key), opt, [](std::string_view t) { return Culture::Current().ParseInt64(t); });
}
float EncryptedPrefs::GetFloat(std::string_view key, float opt) {
    return ReadParsed(ReadText(key), opt, [](std::string_view t) { return Culture::Invariant().ParseFloat(t); });
}
double EncryptedPrefs::GetDouble(std::string_view key, double opt) {
    return ReadParsed(ReadText(key), opt, [](std::string_view t) { return Culture::Invariant().ParseDouble(t); });
}
bool EncryptedPrefs::GetBool(std::string_view key, bool opt) { return ReadParsed(ReadText(key), opt, NumberText::ParseBool); }

// Looks only for the entry name and deciphers nothing, so true does not promise that the value can
// be read.
bool EncryptedPrefs::hasKey(std::string_view key) { return PrefStore::Current().HasKey(MD5Util::GetMD5(key)); }

}  // namespace ZOdirid::Security
