#include "client/ModMenu.h"

#include "client/GameClient/Client.h"
#include "data/update/UpdateManager.h"
#include "engine/core/StaticReset.h"

namespace UI {

const engine::Setting<std::string> kCheckUpdateUrlSetting{"checkUpdateUrl", ""};
const engine::Setting<std::int32_t> kVersionCodeSetting{"versionCode", 1};
const engine::Setting<std::string> kAppIdSetting{"appId", ""};
const engine::Setting<std::string> kPkgTypeSetting{"pkgType", ""};
const engine::Setting<std::string> kUdidSetting{"udid", ""};

using ZOdirid::Update::UpdateManager;

namespace {

// Shared by every instance, like the time it stands for.
std::int64_t passUpdateTime = 0;
void ResetPassUpdateTime() { passUpdateTime = 0; }
const engine::StaticReset resetPassUpdateTime{&ResetPassUpdateTime};

}  // namespace

ModMenu::ModMenu() : UpdateReactions(passUpdateTime) {}

std::int64_t ModMenu::PassUpdateTime() { return passUpdateTime; }

void ModMenu::OnInit() {
    ++initCount_;
    if (!GameClient::Client::Ins()) GameClient::Client::Create();
    UpdateManager::Ins().Init(kVersionCodeSetting.Get());
    CheckUpdateIfNeed();
    clientInited_ = true;
}

void ModMenu::CheckUpdateIfNeed() { CheckUpdateIfDue(); }

void ModMenu::OnApplicationPause(bool paused) {
    if (!paused && HasPassedCheck() && clientInited_) CheckUpdateIfNeed();
}

}  // namespace UI
