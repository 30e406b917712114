#include "client/ModUpdate.h"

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
#include "engine/core/StaticReset.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Update::UpdateManager;


void ModUpdate::CheckUpdateWhenPause(bool pauseStatus) {
    if (pauseStatus || passUpdateTime == 0) return;
    // The client initialises the update manager with its version code before any check.
    if (UpdateManager::Ins().PatchVersionCode() < 0) return;
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime <= UI::ModMenu::UPDATE_CHECK_INTERVAL) return;
    const std::string url = UI::kCheckUpdateUrlSetting.Get();
    if (url.empty()) {
        engine::Log::Info("No update check address is set: the update check is skipped");
        return;
    }
    auto customData = std::make_shared<JObject>();
    customData->Set("appId", JToken::Create(UI::kAppIdSetting.Get()));
    customData->Set("pkgType", JToken::Create(UI::kPkgTypeSetting.Get()));
    customData->Set("udid", JToken::Create(UI::kUdidSetting.Get()));
    UpdateManager::Ins().CheckUpdate(url, customData, this);
}

void ModUpdate::OnPassUpdate() {
    engine::StaticReset::Register(&ResetPassUpdateTime);
    passUpdateTime = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    RestartGame();
}

void ModUpdate::ResetPassUpdateTime() { passUpdateTime = 0; }

void ModUpdate::OnFindMainUpdate(const std::string&) { UpdateManager::Ins().GoToMainUpdate(); }

void ModUpdate::OnFindPatchUpdate(const std::string& info, float size) {
    const FormatArg arguments[] = {FormatArg(info), FormatArg(size)};
    engine::Log::Info(CompositeFormat::Format("Find patch: {0}, {1}", arguments, engine::Culture::Current()));
    hasPatch_ = true;
    UpdateManager::Ins().GotoPatchUpdate();
}

void ModUpdate::OnError(const std::string& error) { engine::Log::Error("热更新出错: " + error); }

void ModUpdate::RestartGame() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects()) root->Destroy();
    engine::SceneManager::LoadScene("Lobby");
}
