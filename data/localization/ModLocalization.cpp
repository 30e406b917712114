/*
 * Starts localization in a fixed order: choose and set the language, load the texts, then set up
 * the font substitution.
 */
#include "data/localization/ModLocalization.h"

#include <optional>
#include <string>

#include "data/localization/FontCheckZht.h"
#include "data/localization/LString.h"
#include "data/localization/Localization.h"
#include "data/security/EncryptedPrefs.h"
#include "engine/core/Log.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;

namespace {

// The languages the game's texts are written in.
bool IsWritten(LanguageEnum language) {
    return language == LanguageEnum::zh || language == LanguageEnum::zht || language == LanguageEnum::en ||
           language == LanguageEnum::jp || language == LanguageEnum::kr;
}

LanguageEnum ChooseLanguage() {
    const std::string stored = ZOdirid::Security::EncryptedPrefs::GetString("lang", "");
    const std::optional<LanguageEnum> chosen = ZOdirid::Localization::ParseLanguage(stored, true);
    // A stored "unkonwn" counts as no choice. The stored language skips the IsWritten test, so a
    // stored "fr" stays fr while a device set to fr gets en.
    if (chosen && *chosen != LanguageEnum::unkonwn) return *chosen;
    const LanguageEnum system = Localization::SystemLang();
    return IsWritten(system) ? system : LanguageEnum::en;
}

}  // namespace

void ModLocalization::OnStart() {
    // Must come before the dictionaries, whose folder depends on the language.
    Localization::Init(ChooseLanguage());
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
    CheckZht();
    engine::Log::Info("本地化初始化完成...");
}

void ModLocalization::CheckZht() { VUtil::FontCheckZht::CheckZht("cuyuan"); }
