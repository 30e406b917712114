#include "client/ModUpdate.h"

#include "client/ModMenu.h"
#include "client/UpdateReactions.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Clock.h"
#include "engine/core/StaticReset.h"

using ZOdirid::Update::UpdateManager;

void ModUpdate::CheckUpdateWhenPause(bool pauseStatus) {
    if (pauseStatus || passUpdateTime == 0) return;
    // The client initialises the update manager with its version code before any check.
    if (UpdateManager::Ins().PatchVersionCode() < 0) return;
    if (engine::Clock::Current().UnixSeconds() - passUpdateTime <= UI::ModMenu::UPDATE_CHECK_INTERVAL) return;
    UI::UpdateReactions::PostCheck(this);
}

void ModUpdate::OnPassUpdate() {
    engine::StaticReset::Register(&ResetPassUpdateTime);
    passUpdateTime = engine::Clock::Current().UnixSeconds();
    if (!hasPatch_) return;
    hasPatch_ = false;
    UI::UpdateReactions::RestartGame();
}

void ModUpdate::ResetPassUpdateTime() { passUpdateTime = 0; }

void ModUpdate::OnFindMainUpdate(const std::string&) { UpdateManager::Ins().GoToMainUpdate(); }

void ModUpdate::OnFindPatchUpdate(const std::string& info, float size) {
    hasPatch_ = true;
    UI::UpdateReactions::ApplyFoundPatch(info, size);
}

void ModUpdate::OnError(const std::string& error) { UI::UpdateReactions::LogError(error); }
