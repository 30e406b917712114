/*
 * Runs a two-state flow: the constructor registers the machine, OnInit starts it, and the
 * manager's updates then drive whichever state is current. The menu state polls for a pointer
 * press on each update, and no code here leads back from the play state.
 */
#include "framework/GameStateCtrl.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/BrakelException.h"
#include "framework/GameControl.h"
#include "framework/Messenger.h"

using Brakel::Fsm::IFsm;

GameStateCtrl::GameStateCtrl(Brakel::Fsm::IFsmManager* fsmManager) {
    if (!fsmManager) throw Brakel::BrakelException("GameStateCtrl needs the state-machine manager of the boot.");
    Brakel::Fsm::Fsm<GameStateCtrl>::States states;
    states.push_back(std::make_unique<GameMenuState>());
    states.push_back(std::make_unique<GamePlayState>());
    // The machine goes in under the empty name, so a second GameStateCtrl on the same manager
    // throws while this machine is still registered.
    _fsm = fsmManager->CreateFsm<GameStateCtrl>(this, std::move(states));
}

Brakel::Fsm::IFsmManager* GameStateCtrl::DefaultFsmManager() { return GameControl::FsmManager(); }

engine::Routine GameStateCtrl::OnInit() {
    _fsm->Start<GameMenuState>();
    co_await engine::NextFrame();
}

void GameStateCtrl::GameMenuState::OnEnter(IFsm<GameStateCtrl>* fsm) {
    GameStateBase::OnEnter(fsm);
    engine::Log::Info("GameMenuState...Enter...");
    Messenger::Broadcast(MessageId::DesPawnBullet);
}

void GameStateCtrl::GameMenuState::OnUpdate(IFsm<GameStateCtrl>* fsm, float elapseSeconds, float realElapseSeconds) {
    GameStateBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (!engine::Input::PointerPressed()) return;
    // The event has to fire before the change, because FireEvent reaches only the handlers of the
    // current state.
    fsm->FireEvent(static_cast<GameStateBase*>(this), static_cast<int>(GameStateEventId::CubeFsmEventTest01));
    ChangeState<GamePlayState>(fsm);
}

void GameStateCtrl::GamePlayState::OnEnter(IFsm<GameStateCtrl>* fsm) {
    GameStateBase::OnEnter(fsm);
    engine::Log::Info("CubeLeftRightState...Enter");
}
