/*
 * Keeps one shared map of localization texts, which Load fills from JSON files and Localized
 * reads. Ins creates the instance on demand and registers its removal, so loaded texts last until
 * that reset or UnLoad. Lookup failures are logged and answered with the key, which keeps a
 * missing text visible on screen.
 */
#include "data/localization/LocalizedDict.h"

#include <memory>

#include "data/json/JObject.h"
#include "data/localization/CompositeFormat.h"
#include "data/localization/LResources.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/res/TextAsset.h"

namespace {

std::unique_ptr<LocalizedDict>& Instance() {
    static std::unique_ptr<LocalizedDict> instance;
    return instance;
}

void ResetInstance() { Instance().reset(); }

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
    if (!Instance()) {
        // After ResetInstance the next call makes an empty dictionary and registers again;
        // references taken earlier are then invalid.
        engine::StaticReset::Register(&ResetInstance);
        Instance() = std::make_unique<LocalizedDict>();
    }
    return *Instance();
}

void LocalizedDict::Load(std::string_view path) {
    const auto file = ZOdirid::Localization::LResources::Load<engine::res::TextAsset>(path);
    if (!file) {
        engine::Log::Error("没有找到当前语言对应的资源" + std::string(path));
        return;
    }
    const ZOdirid::Data::Json::JTokenPtr root = ZOdirid::Data::Json::JToken::Parse(file->Text());
    if (!root) {
        engine::Log::Error("The dictionary " + std::string(path) + " is empty");
        return;
    }
    // Entries are merged into what is there: loading another language without UnLoad replaces
    // shared keys but keeps those found only in the earlier file.
    for (const auto& [key, token] : root->AsObject()->Members()) {
        std::string text = token->AsString();
        // try_emplace leaves the text alone when the key is already there.
        auto [entry, added] = Dict.try_emplace(key, std::move(text));
        if (added) continue;
        engine::Log::Error("发现重复的key" + key + ",将替换该key对应的值");
        entry->second = std::move(text);
    }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
    const auto found = Dict.find(key);
    if (found != Dict.end()) {
        // Formatting comes before the line breaks, so a "$$$" inside an argument becomes one too.
        // Without arguments the text is not formatted and its placeholders stay as written.
        std::string text = args.empty() ? found->second : CompositeFormat::Format(found->second, args, engine::Culture::Current());
        if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
    }
    engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
    return std::string(key);
}
