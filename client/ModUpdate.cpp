/*
 * Starts the client and runs the update checks through the inherited CheckUpdateIfDue. The update
 * manager gets the version code before the client starts, because the client's start-up callback
 * launches the first check. Later checks come only through CheckUpdateWhenPause.
 */
#include "client/ModUpdate.h"

#include "client/GameClient/Client.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace {

// Shared by every instance, like the time it stands for.
std::int64_t passUpdateTime = 0;
void ResetPassUpdateTime() { passUpdateTime = 0; }
const engine::StaticReset resetPassUpdateTime{&ResetPassUpdateTime};

}  // namespace

ModUpdate::ModUpdate() : UpdateReactions(passUpdateTime) {}

std::int64_t ModUpdate::PassUpdateTime() { return passUpdateTime; }

engine::Routine ModUpdate::OnInit() {
    GameClient::Client& client = GameClient::Client::Create();
    ZOdirid::Update::UpdateManager::Ins().Init(client.Config.VersionCode);
    engine::Handle<ModUpdate> self(this);
    client.Init([self] {
        if (ModUpdate* module = self.Get()) module->CheckUpdateIfDue();
    });
    // Suspends this routine, not the thread. The log line below marks an initialised client, not a
    // finished update check.
    co_await engine::WaitFor([] { return GameClient::Client::IsInited(); });
    engine::Log::Info("ModUpdate And Client Init Finish");
}

void ModUpdate::CheckUpdateWhenPause(bool pauseStatus) {
    if (pauseStatus || !HasPassedCheck() || !GameClient::Client::IsInited()) return;
    CheckUpdateIfDue();
}
