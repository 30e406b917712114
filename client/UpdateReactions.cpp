#include "client/UpdateReactions.h"

#include <memory>

#include "client/ModMenu.h"
#include "data/json/JObject.h"
#include "data/localization/CompositeFormat.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace UI {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Update::UpdateManager;

namespace {

// Starts the game afresh on the patched files: the loaded scenes go, then "Lobby" loads.
void RestartGame() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects()) root->Destroy();
    engine::SceneManager::LoadScene("Lobby");
}

}  // namespace

void UpdateReactions::CheckUpdateIfDue() {
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime_ <= ModMenu::UPDATE_CHECK_INTERVAL) return;
    const std::string url = kCheckUpdateUrlSetting.Get();
    if (url.empty()) {
        engine::Log::Info("No update check address is set: the update check is skipped");
        return;
    }
    auto customData = std::make_shared<JObject>();
    customData->Set("appId", JToken::Create(kAppIdSetting.Get()));
    customData->Set("pkgType", JToken::Create(kPkgTypeSetting.Get()));
    customData->Set("udid", JToken::Create(kUdidSetting.Get()));
    UpdateManager::Ins().CheckUpdate(url, customData, this);
}

void UpdateReactions::OnPassUpdate() {
    passUpdateTime_ = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    RestartGame();
}

void UpdateReactions::OnFindMainUpdate(const std::string&) { UpdateManager::Ins().GoToMainUpdate(); }

void UpdateReactions::OnFindPatchUpdate(const std::string& info, float size) {
    hasPatch_ = true;
    const FormatArg arguments[] = {FormatArg(info), FormatArg(size)};
    engine::Log::Info(CompositeFormat::Format("Find patch: {0}, {1}", arguments, engine::Culture::Current()));
    UpdateManager::Ins().GotoPatchUpdate();
}

void UpdateReactions::OnError(const std::string& error) { engine::Log::Error("热更新出错: " + error); }

}  // namespace UI
