/*
 * Gathers modules at creation and keeps handles to them, which LoadAllMod and SaveAllMod resolve
 * on each pass, skipping any that no longer resolve. The timer, pausing and quitting all save
 * through SaveAllMod.
 */
#include "framework/ModController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace UI {

namespace {
constexpr float kSaveIntervalSeconds = 120;
}

void ModController::OnCreate() {
    Singleton::OnCreate();
    _mods.clear();
    for (IMod* mod : Owner().GetComponentsInChildren<IMod>()) _mods.emplace_back(mod);
}

void ModController::LoadAllMod() {
    for (const auto& mod : _mods)
        if (IMod* live = mod.Get()) live->Load();
    engine::Log::Info("ModLoadFinsh");
    // Set only after the loop, so an exception from Load leaves saving off.
    _isLoad = true;
    StartRoutine(DoLoopTask(engine::Delegate<void()>(this, &ModController::SaveAllMod), kSaveIntervalSeconds));
}

void ModController::SaveAllMod() {
    if (!_isLoad) return;
    for (const auto& mod : _mods)
        if (IMod* live = mod.Get()) live->Save();
}

engine::Routine ModController::DoLoopTask(engine::Delegate<void()> cb, float time) {
    const engine::WaitSeconds wait(time);
    while (true) {
        // The wait comes first, so saves fall at 120 and 240 seconds, not at once.
        co_await wait;
        cb();
    }
}

void ModController::OnApplicationPause(bool pause) {
    if (pause) SaveAllMod();
}

void ModController::OnQuit() { SaveAllMod(); }

}  // namespace UI
