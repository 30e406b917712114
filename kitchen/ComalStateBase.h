#pragma once

#include <functional>
#include <memory>

#include "framework/FsmState.h"
#include "kitchen/ComalStateControl.h"

// Base of the griddle's four states.
class ComalStateBase : public Brakel::Fsm::FsmState<ComalStateControl> {
protected:
    // An action for a timer's completion: changes to TState if the machine still runs and is still
    // in this state, so a late completion after a shutdown changes nothing.
    template <class TState>
    std::function<void()> ChangeStateWhenDone(Brakel::Fsm::IFsm<ComalStateControl>* fsm) {
        std::weak_ptr<Brakel::Fsm::IFsm<ComalStateControl>> machine = fsm->Owner()->Fsm();
        return [this, machine] {
            std::shared_ptr<Brakel::Fsm::IFsm<ComalStateControl>> running = machine.lock();
            if (running && !running->IsDestroyed() && running->CurrentState() == this)
                ChangeState<TState>(running.get());
        };
    }
};
