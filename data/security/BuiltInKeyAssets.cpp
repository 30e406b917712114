/*
 * Finds a named key asset among the built-in resources and lets the player-independent settings
 * replace its texts. The shipped file is loaded first and must exist; only then are overrides
 * applied, key and IV each on its own.
 */
#include "data/security/BuiltInKeyAssets.h"

#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/res/BuiltinResources.h"

namespace ZOdirid::Security {

namespace {

// The file form of a key asset.
struct KeyAssetFile final : engine::res::Asset {
    std::string key;
    std::string iv;

    // Binds the field names of the asset file to the members; renaming a string here would stop
    // shipped files from filling that member.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& visitor) {
        visitor.Field("key", &KeyAssetFile::key);
        visitor.Field("iv", &KeyAssetFile::iv);
    }
};

// Holds references, not copies, so the settings must outlive it. Those used here are constants at
// namespace scope.
struct KeySettings {
    const engine::Setting<std::string>& key;
    const engine::Setting<std::string>& iv;
};

// Empty means "the shipped asset"; a value replaces the asset's text.
const engine::Setting<std::string> kAesKey{"aesKey", ""};
const engine::Setting<std::string> kAesIV{"aesIV", ""};
const engine::Setting<std::string> kDesKey{"desKey", ""};
const engine::Setting<std::string> kDesIV{"desIV", ""};

// An asset of any other name has no settings, and its texts are returned as shipped.
std::optional<KeySettings> SettingsOf(std::string_view name) {
    if (name == "AESKey") return KeySettings{kAesKey, kAesIV};
    if (name == "DESKey") return KeySettings{kDesKey, kDesIV};
    return std::nullopt;
}

void ApplyOverride(std::string& text, const engine::Setting<std::string>& setting) {
    // Without a running engine the setting is not read and the shipped text stands.
    if (!engine::Engine::IsRunning()) return;
    std::string value = setting.Get();
    if (!value.empty()) text = std::move(value);
}

}  // namespace

std::optional<KeyAsset> FindBuiltInKeyAsset(std::string_view name) {
    engine::res::AssetRef<KeyAssetFile> file = engine::res::BuiltinResources::Load<KeyAssetFile>(name);
    if (!file) return std::nullopt;
    KeyAsset asset{file->key, file->iv};
    if (std::optional<KeySettings> settings = SettingsOf(name)) {
        ApplyOverride(asset.key, settings->key);
        ApplyOverride(asset.iv, settings->iv);
    }
    return asset;
}

}  // namespace ZOdirid::Security
