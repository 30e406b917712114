/*
 * Carries the game through start, frames and quit. OnCreate runs the cipher check, reads the
 * tables and then prepares the global data; OnStart publishes the instance, makes the
 * state-machine manager and loads the lobby. The static accessors read two file-level variables,
 * which stay empty until OnStart fills them.
 */
#include "framework/GameControl.h"

#include <memory>

#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "data/security/CipherCheck.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupFault.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/layout/ObjectReferenceType.h"
#include "framework/FsmManager.h"
#include "framework/MessengerHelper.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"

namespace {

// A player value written at the first start, so every save holds it.
constexpr std::string_view kWitnessKey = "game_coins";

engine::Handle<GameControl> instance;
std::unique_ptr<Brakel::Fsm::FsmManager> fsmManager;

// Destroying the manager runs no state hooks; they run in its Shutdown, which OnQuit calls.
void ResetStatics() {
    instance.Reset();
    fsmManager.reset();
}
const engine::StaticReset resetStatics{&ResetStatics};

}  // namespace

engine::Handle<GameControl> GameControl::Instance() { return instance; }

Brakel::Fsm::IFsmManager* GameControl::FsmManager() { return fsmManager.get(); }

void GameControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("MessengerHelper_", &GameControl::MessengerHelper_);
    v.Field("DataController_", &GameControl::DataController_);
    v.Field("GlobalData_", &GameControl::GlobalData_);
    v.Field("ModMenu_", &GameControl::ModMenu_);
    v.Field("ModLocalization_", &GameControl::ModLocalization_);
}

void GameControl::OnCreate() {
    // A damaged installation or a key setting that cannot work ends the start here, before any saved
    // value is read or written.
    ZOdirid::Security::CipherCheck::Run(kWitnessKey);
    DataController_->ReadTable();
    if (!DataController_->TablesRead())
        throw engine::StartupFault("A built-in table cannot be read, so the game does not start and leaves the saves "
                                   "as they are: " + DataController_->ReadFault());
    // Reached only with the tables read, as the throw above skips both calls.
    GlobalData_->OnInit();
    GlobalData_->InitHallItemLcDict();
}

void GameControl::OnStart() {
    // Set first, so Instance() already works inside ModMenu_->OnInit, while FsmManager() still
    // returns null there.
    instance = this;
    ModMenu_->OnInit();
    fsmManager = std::make_unique<Brakel::Fsm::FsmManager>();
    // Requested last, so the manager exists before the lobby is loaded.
    engine::SceneManager::LoadScene("Lobby", engine::LoadMode::Single);
}

void GameControl::OnUpdate() {
    if (fsmManager) fsmManager->OnUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void GameControl::OnQuit() {
    // The manager itself stays, so FsmManager() then returns one without machines and not null.
    if (fsmManager) fsmManager->Shutdown();
}
