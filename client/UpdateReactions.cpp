#include "client/UpdateReactions.h"

#include <memory>

#include "client/GameClient/Client.h"
#include "client/GameClient/Defines.h"
#include "client/GameClient/NativeModule.h"
#include "client/ModMenu.h"
#include "data/json/JObject.h"
#include "data/localization/CompositeFormat.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"

namespace UI {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Update::UpdateManager;

void UpdateReactions::CheckUpdateIfDue() {
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime_ <= ModMenu::UPDATE_CHECK_INTERVAL) return;
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    const std::string url = client ? client->Config.CheckUpdateURL : std::string();
    if (url.empty()) {
        engine::Log::Info("No update check address is set: the update check is skipped");
        return;
    }
    auto customData = std::make_shared<JObject>();
    customData->Set("appId", JToken::Create(GameClient::Defines::VANTOR_CENTER_APPID()));
    customData->Set("pkgType", JToken::Create(GameClient::NativeModule::GetPkgType()));
    customData->Set("udid", JToken::Create(GameClient::NativeModule::GetDeviceID()));
    UpdateManager::Ins().CheckUpdate(url, customData, this);
}

void UpdateReactions::OnPassUpdate() {
    passUpdateTime_ = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    GameClient::Client::RestartGame();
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
