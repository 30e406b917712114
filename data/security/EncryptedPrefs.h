#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZOdirid::Security {

// The saved player values over the engine's preference store: each entry is stored under the MD5 of its
// key name, its value text enciphered with AESUtil under the "AESKey" material. There is no type tag: any
// getter reads any entry whose text it can parse.
// Value texts: integers in the current culture's form; floats and doubles always in the invariant form
// ("." as decimal point), so a value saved under one language reads back the same under another;
// booleans as "True" / "False".
// Errors are not caught: an entry that cannot be deciphered throws CipherTextError from every getter of
// its key.
class EncryptedPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    // `opt` when the entry is missing or empty.
    static std::string GetString(std::string_view key, std::string_view opt);

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    // `opt` when the entry is missing, empty, or its text does not parse as the type.
    static std::int32_t GetInt(std::string_view key, std::int32_t opt);
    static std::int64_t GetLong(std::string_view key, std::int64_t opt);
    static float GetFloat(std::string_view key, float opt);
    static double GetDouble(std::string_view key, double opt);
    static bool GetBool(std::string_view key, bool opt);

    // Whether there is an entry under the key, whatever it holds (the empty text counts).
    static bool hasKey(std::string_view key);

private:
    // The deciphered text, or nothing for a missing or empty entry.
    static std::optional<std::string> ReadText(std::string_view key);
};

}  // namespace ZOdirid::Security
