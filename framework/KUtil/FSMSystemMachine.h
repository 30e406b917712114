#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "framework/KUtil/FSMState.h"

namespace KUtil {

// The machine: its states, and the current one. Errors are logged and change nothing.
class FsmSystem::FSMSystem {
public:
    // The first state added becomes current without any hook.
    void AddState(FSMState* s);
    void DeleteState(StateID id);
    // Leaves the current state for the one trans leads to: its DoBeforeLeaving, the switch, the new
    // state's DoBeforeEntering. A target id that no state has only changes CurrentStateID.
    void PerformTransition(Transition trans);
    // Makes s current, without any hook.
    void SetCurrentState(FSMState* s);

    StateID CurrentStateID() const { return currentStateID; }
    FSMState* CurrentState() const { return currentState.Get(); }

private:
    std::vector<engine::Handle<FSMState>> states;
    StateID currentStateID = StateID::NullStateID;
    engine::Handle<FSMState> currentState;
};

}  // namespace KUtil
