#pragma once

#include <map>

#include "framework/KUtil/FsmSystem.h"

namespace KUtil {

// A state of the transition-table machine: which state each transition leads to from here. Errors
// in the table are logged and change nothing.
class FsmSystem::FSMState : public engine::Behaviour {
public:
    void AddTransition(Transition trans, StateID id);
    void DeleteTransition(Transition trans);
    // The state trans leads to, or NullStateID when it has no entry.
    StateID GetOutputState(Transition trans) const;

    StateID ID() const { return stateID; }
    void SetFSM(FSMSystem* machine) { fsm = machine; }

    // Just before the machine makes this state current.
    virtual void DoBeforeEntering() {}
    // Just before the machine leaves this state.
    virtual void DoBeforeLeaving() {}
    // Decides whether to take a transition; the owner calls it every frame.
    virtual void Reason() {}
    // The state's own work; the owner calls it every frame.
    virtual void Act() {}

protected:
    std::map<Transition, StateID> map;
    StateID stateID = StateID::NullStateID;

private:
    FSMSystem* fsm = nullptr;
};

}  // namespace KUtil
