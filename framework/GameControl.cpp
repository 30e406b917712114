#include "framework/GameControl.h"

#include <memory>

#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/layout/ReferenceFields.h"
#include "framework/FsmManager.h"
#include "framework/MessengerHelper.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"

namespace {

engine::Handle<GameControl> instance;
std::unique_ptr<Brakel::Fsm::FsmManager> fsmManager;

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
    DataController_->ReadTable();
    GlobalData_->OnInit();
    GlobalData_->InitHallItemLcDict();
}

void GameControl::OnStart() {
    instance = this;
    ModMenu_->OnInit();
    fsmManager = std::make_unique<Brakel::Fsm::FsmManager>();
    engine::SceneManager::LoadScene("Lobby", engine::LoadMode::Single);
}

void GameControl::OnUpdate() {
    if (fsmManager) fsmManager->OnUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void GameControl::OnQuit() {
    if (fsmManager) fsmManager->Shutdown();
}
