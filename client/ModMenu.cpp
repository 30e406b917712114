#include "client/ModMenu.h"

#include "client/UpdateReactions.h"

#include "data/update/UpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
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

std::int64_t ModMenu::PassUpdateTime() { return passUpdateTime; }

void ModMenu::OnInit() {
    ++initCount_;
    UpdateManager::Ins().Init(kVersionCodeSetting.Get());
    CheckUpdateIfNeed();
    clientInited_ = true;
}

void ModMenu::CheckUpdateIfNeed() {
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime <= UPDATE_CHECK_INTERVAL) return;
    UpdateReactions::PostCheck(this);
}

void ModMenu::OnApplicationPause(bool paused) {
    if (!paused && passUpdateTime != 0 && clientInited_) CheckUpdateIfNeed();
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    UpdateReactions::RestartGame();
}

void ModMenu::OnFindMainUpdate(const std::string&) { UpdateManager::Ins().GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    hasPatch_ = true;
    UpdateReactions::ApplyFoundPatch(info, size);
}

void ModMenu::OnError(const std::string& error) { UpdateReactions::LogError(error); }

}  // namespace UI
