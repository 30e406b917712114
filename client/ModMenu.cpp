#include "client/ModMenu.h"

#include "client/GameClient/Client.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"

namespace UI {

using ZOdirid::Update::UpdateManager;

namespace {

// What these settings gave now comes from the client.
const engine::RetiredSetting kRetiredCheckUpdateUrl{
    "checkUpdateUrl", "the update check goes to the platform service; set \"platformServiceUrl\""};
const engine::RetiredSetting kRetiredVersionCode{"versionCode", "the version code comes from the built-in \"ClientConfig\""};
const engine::RetiredSetting kRetiredPkgType{"pkgType", "the package type comes from the host"};
const engine::RetiredSetting kRetiredUdid{"udid", "the device id comes from the host"};

// Shared by every instance, like the time it stands for.
std::int64_t passUpdateTime = 0;
void ResetPassUpdateTime() { passUpdateTime = 0; }
const engine::StaticReset resetPassUpdateTime{&ResetPassUpdateTime};

}  // namespace

ModMenu::ModMenu() : UpdateReactions(passUpdateTime) {}

std::int64_t ModMenu::PassUpdateTime() { return passUpdateTime; }

void ModMenu::OnInit() {
    ++initCount_;
    // A client made earlier (by a test's set-up) is the one that starts.
    GameClient::Client& client = GameClient::Client::Ins() ? *GameClient::Client::Ins() : GameClient::Client::Create();
    UpdateManager::Ins().Init(client.Config.VersionCode);
    engine::Handle<ModMenu> self(this);
    client.Init([self] {
        if (ModMenu* menu = self.Get()) menu->CheckUpdateIfNeed();
    });
}

void ModMenu::CheckUpdateIfNeed() { CheckUpdateIfDue(); }

void ModMenu::OnApplicationPause(bool paused) {
    if (!paused && HasPassedCheck() && GameClient::Client::IsInited()) CheckUpdateIfNeed();
}

}  // namespace UI
