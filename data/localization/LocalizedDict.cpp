#include "data/localization/LocalizedDict.h"

#include <memory>

#include "data/localization/CompositeFormat.h"
#include "data/localization/LocalizedUtil.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace {

std::unique_ptr<LocalizedDict>& Instance() {
    static std::unique_ptr<LocalizedDict> instance;
    return instance;
}

void ResetInstance() { Instance().reset(); }

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
    if (!Instance()) {
        engine::StaticReset::Register(&ResetInstance);
        Instance() = std::make_unique<LocalizedDict>();
    }
    return *Instance();
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
    const auto found = Dict.find(key);
    if (found != Dict.end()) {
        std::string text = args.empty() ? found->second : CompositeFormat::Format(found->second, args, engine::Culture::Current());
        if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
    }
    engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
    return std::string(key);
}
