#include "data/security/CipherCheck.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "data/security/AESUtil.h"
#include "data/security/CipherTextError.h"
#include "data/security/DESUtil.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Settings.h"
#include "engine/core/StartupFault.h"

namespace ZOdirid::Security {

namespace {

// Every kind of character the saves hold: JSON punctuation, digits, letters, and text outside ASCII.
constexpr std::string_view kProbe = "{\"AchievementInfo\":[12,-3.5E+20,true],\"lang\":\"zh-CN \xE4\xB8\xAD\"}";

// Where the material came from, for the message: the settings when one of them is set.
std::string Source(std::string_view keySetting, std::string_view ivSetting, std::string_view asset) {
    const engine::Settings& settings = engine::Settings::Current();
    const bool overridden = settings.IsOverridden(keySetting) || settings.IsOverridden(ivSetting);
    return overridden ? "The settings " + std::string(keySetting) + " and " + std::string(ivSetting)
                      : "The built-in key asset \"" + std::string(asset) + "\"";
}

template <class Encrypt, class Decrypt>
void Probe(Encrypt encrypt, Decrypt decrypt, std::string_view keySetting, std::string_view ivSetting,
           std::string_view asset) {
    std::string fault;
    try {
        if (decrypt(encrypt(kProbe)) != kProbe) fault = "a text enciphered with them does not decipher to itself";
    } catch (const std::exception& error) {
        fault = error.what();
    }
    if (!fault.empty())
        throw engine::StartupFault(Source(keySetting, ivSetting, asset) + " cannot cipher the saves: " + fault);
}

// Saved texts are pure ASCII (numbers, "True", JSON with \u escapes); noise is not.
bool IsSavedText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

void CheckWitness(std::string_view witnessKey) {
    std::string text;
    try {
        text = EncryptedPrefs::GetString(witnessKey, "");
    } catch (const CipherTextError&) {
        return;  // one damaged entry, which the value's own reading reports
    }
    if (!IsSavedText(text))
        throw engine::StartupFault(Source("aesKey", "aesIV", "AESKey") +
                                   " cannot read the saves: they were made with other key material");
}

}  // namespace

void CipherCheck::Run(std::string_view witnessKey) {
    Probe(&AESUtil::DefaultEncrypt, &AESUtil::DefaultDecrypt, "aesKey", "aesIV", "AESKey");
    ProbeFileKey();
    CheckWitness(witnessKey);
}

void CipherCheck::ProbeFileKey() {
    Probe([](std::string_view text) { return DESUtil::DefaultEncrypt(text); },
          [](std::string_view text) { return DESUtil::DefaultDecrypt(text); }, "desKey", "desIV", "DESKey");
}

}  // namespace ZOdirid::Security
