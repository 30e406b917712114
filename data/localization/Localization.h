#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/localization/LanguageEnum.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/StaticReset.h"

namespace ZOdirid::Localization {

// The game's language: chosen once at start-up, it gives the folder prefix of language-specific
// resources and the thread's culture. Main thread only.
class Localization {
public:
    // Called with the old and the new language.
    using LanguageChange = engine::MulticastDelegate<void(LanguageEnum, LanguageEnum)>;

    // unkonwn until set.
    static LanguageEnum Language();
    // Stores the language, sets the thread's culture to the language's ("en-US" for one without a
    // culture) and then calls OnLanguageChanged, also when the language did not change.
    static void SetLanguage(LanguageEnum language);
    static void Init(LanguageEnum language) { SetLanguage(language); }

    // The current language's folder and "/" ("en/"); empty for unkonwn.
    static const std::string& CurrentPath();
    static std::string ConvertAssetPath(std::string_view path);

    // The language named by the streaming asset "language.txt", else the device's.
    static LanguageEnum SystemLang();

    // Every language's path prefix: its name and "/", the empty text for unkonwn.
    static const std::map<LanguageEnum, std::string>& LanguagePath();
    // The culture of every language but unkonwn.
    static const std::map<LanguageEnum, std::string_view>& CultureInfos();

    inline static LanguageChange OnLanguageChanged;

private:
    // A new engine starts with no language, no listeners and the default culture, like a fresh run.
    static void Reset();
    static engine::StaticReset resetOnTeardown_;

    inline static LanguageEnum _language = LanguageEnum::unkonwn;
};

}  // namespace ZOdirid::Localization
