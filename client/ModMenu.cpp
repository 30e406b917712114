#include "client/ModMenu.h"

#include <memory>

#include "data/json/JObject.h"
#include "data/localization/CompositeFormat.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace UI {

const engine::Setting<std::string> kCheckUpdateUrlSetting{"checkUpdateUrl", ""};
const engine::Setting<std::int32_t> kVersionCodeSetting{"versionCode", 1};
const engine::Setting<std::string> kAppIdSetting{"appId", ""};
const engine::Setting<std::string> kPkgTypeSetting{"pkgType", ""};
const engine::Setting<std::string> kUdidSetting{"udid", ""};

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Update::UpdateManager;

namespace {

// Shared by every instance, like the time it stands for.
std::int64_t passUpdateTime = 0;
void ResetPassUpdateTime() { passUpdateTime = 0; }
const engine::StaticReset resetPassUpdateTime{&ResetPassUpdateTime};

}  // namespace

std::int64_t ModMenu::PassUpdateTime() { return passUpdateTime; }

void ModMenu::OnInit() {
    ++initCount_;
    UpdateManager::Ins().Init(kVersionCodeSetting.Get());
    CheckUpdateIfNeed();
    clientInited_ = true;
}

void ModMenu::CheckUpdateIfNeed() {
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime <= UPDATE_CHECK_INTERVAL) return;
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

void ModMenu::OnApplicationPause(bool paused) {
    if (!paused && passUpdateTime != 0 && clientInited_) CheckUpdateIfNeed();
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    RestartGame();
}

void ModMenu::OnFindMainUpdate(const std::string&) { UpdateManager::Ins().GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    const FormatArg arguments[] = {FormatArg(info), FormatArg(size)};
    engine::Log::Info(CompositeFormat::Format("Find patch: {0}, {1}", arguments, engine::Culture::Current()));
    hasPatch_ = true;
    UpdateManager::Ins().GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { engine::Log::Error("热更新出错: " + error); }

void ModMenu::RestartGame() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::SceneObject* root : scene->RootObjects()) root->Destroy();
    engine::SceneManager::LoadScene("Lobby");
}

}  // namespace UI
