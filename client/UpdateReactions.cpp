#include "client/UpdateReactions.h"

#include <memory>

#include "client/ModMenu.h"
#include "data/json/JObject.h"
#include "data/localization/CompositeFormat.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace UI {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Update::UpdateManager;

void UpdateReactions::PostCheck(ZOdirid::Update::IUpdateListener* listener) {
    const std::string url = kCheckUpdateUrlSetting.Get();
    if (url.empty()) {
        engine::Log::Info("No update check address is set: the update check is skipped");
        return;
    }
    auto customData = std::make_shared<JObject>();
    customData->Set("appId", JToken::Create(kAppIdSetting.Get()));
    customData->Set("pkgType", JToken::Create(kPkgTypeSetting.Get()));
    customData->Set("udid", JToken::Create(kUdidSetting.Get()));
    UpdateManager::Ins().CheckUpdate(url, customData, listener);
}

void UpdateReactions::ApplyFoundPatch(const std::string& info, float size) {
    const FormatArg arguments[] = {FormatArg(info), FormatArg(size)};
    engine::Log::Info(CompositeFormat::Format("Find patch: {0}, {1}", arguments, engine::Culture::Current()));
    UpdateManager::Ins().GotoPatchUpdate();
}

void UpdateReactions::LogError(const std::string& error) { engine::Log::Error("热更新出错: " + error); }

void UpdateReactions::RestartGame() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects()) root->Destroy();
    engine::SceneManager::LoadScene("Lobby");
}

}  // namespace UI
