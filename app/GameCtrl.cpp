/*
 * Sets up a boot object that outlives scene loads and adds its two modules from a routine. The
 * handles to it and its modules are static, so they are registered for a reset that empties all
 * three together.
 */
#include "app/GameCtrl.h"

#include "client/ModUpdate.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"

namespace Game_::GameModule {

void GameCtrl::OnCreate() {
    engine::StaticReset::Register(&ResetStatics);
    instance = this;
    Owner().KeepAcrossLoads();
    StartRoutine(InitGameModule());
    StartRoutine(LateInit());
}

void GameCtrl::ResetStatics() {
    instance.Reset();
    _modLocalization.Reset();
    _modUpdate.Reset();
}

engine::Routine GameCtrl::InitGameModule() {
    _modLocalization = Owner().AddComponent<ModLocalization>();
    _modUpdate = Owner().AddComponent<::ModUpdate>();
    co_await engine::NextFrame();
}

engine::Routine GameCtrl::LateInit() { co_await engine::NextFrame(); }

// The handle is empty until InitGameModule has added the module, so a pause arriving earlier is
// ignored. Both pausing and resuming are passed on.
void GameCtrl::OnApplicationPause(bool pauseStatus) {
    if (::ModUpdate* update = _modUpdate.Get()) update->CheckUpdateWhenPause(pauseStatus);
}

}  // namespace Game_::GameModule
