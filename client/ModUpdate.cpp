#include "client/ModUpdate.h"

#include "data/update/UpdateManager.h"
#include "engine/core/StaticReset.h"

namespace {

// Shared by every instance, like the time it stands for.
std::int64_t passUpdateTime = 0;
void ResetPassUpdateTime() { passUpdateTime = 0; }
const engine::StaticReset resetPassUpdateTime{&ResetPassUpdateTime};

}  // namespace

ModUpdate::ModUpdate() : UpdateReactions(passUpdateTime) {}

std::int64_t ModUpdate::PassUpdateTime() { return passUpdateTime; }

void ModUpdate::CheckUpdateWhenPause(bool pauseStatus) {
    if (pauseStatus || !HasPassedCheck()) return;
    // The client initialises the update manager with its version code before any check.
    if (ZOdirid::Update::UpdateManager::Ins().PatchVersionCode() < 0) return;
    CheckUpdateIfDue();
}
