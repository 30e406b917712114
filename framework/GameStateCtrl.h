#pragma once

#include <memory>

#include "framework/BrakelModule.h"
#include "framework/FsmState.h"
#include "framework/IFsmManager.h"
#include "engine/core/TypeNames.h"

class GameStateCtrl;

namespace Game_::GameModule {

// Base of the game-state module's states.
class GameStateBase : public Brakel::Fsm::FsmState<GameStateCtrl> {};

}  // namespace Game_::GameModule

// A game-state module on the state-machine framework: a menu state that a pointer press leaves for
// the play state. Its machine is made in the given manager (the boot's, by default) at construction.
class GameStateCtrl : public Brakel::BrakelModule {
public:
    enum class GameStateEventId { None = 0, CubeFsmEventTest01 = 1, CubeFsmEventTest02 = 2, CubeFsmEventTest03 = 3 };

    class GameMenuState;
    class GamePlayState;

    // Throws BrakelException without a manager (before the boot made one).
    explicit GameStateCtrl(Brakel::Fsm::IFsmManager* fsmManager = DefaultFsmManager());

    // Starts the machine in the menu state, then waits one frame.
    engine::Routine OnInit() override;
    void OnUpdate(float, float) override {}
    void Shutdown() override {}

    Brakel::Fsm::IFsm<GameStateCtrl>* Fsm() const { return _fsm.get(); }

private:
    static Brakel::Fsm::IFsmManager* DefaultFsmManager();

    std::shared_ptr<Brakel::Fsm::IFsm<GameStateCtrl>> _fsm;
};

FK_TYPE_NAME(GameStateCtrl, "GameStateCtrl")

class GameStateCtrl::GameMenuState : public Game_::GameModule::GameStateBase {
protected:
    void OnEnter(Brakel::Fsm::IFsm<GameStateCtrl>* fsm) override;
    void OnUpdate(Brakel::Fsm::IFsm<GameStateCtrl>* fsm, float elapseSeconds, float realElapseSeconds) override;
};

class GameStateCtrl::GamePlayState : public Game_::GameModule::GameStateBase {
protected:
    void OnEnter(Brakel::Fsm::IFsm<GameStateCtrl>* fsm) override;
};
