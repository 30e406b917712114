/*
 * Drives a state machine from the tables its states hold: PerformTransition asks the current state
 * for a target id, then looks that id up among the added states. States are held by handle, and
 * the searches skip those that read as null. The current state is kept both as a handle and as an
 * id.
 */
#include "framework/KUtil/FSMSystemMachine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace KUtil {

void FsmSystem::FSMSystem::AddState(FSMState* s) {
    if (!s) {
        engine::Log::Error("FSM ERROR: Null reference is not allowed");
        return;
    }
    if (states.empty()) {
        states.emplace_back(s);
        SetCurrentState(s);
        return;
    }
    for (const auto& state : states) {
        // Ids are compared at the moment of adding, so a state needs its ID set before it is
        // passed in.
        if (state && state->ID() == s->ID()) {
            engine::Log::Error("FSM ERROR: Impossible to add state " + ToString(s->ID()) +
                               " because state has already been added");
            return;
        }
    }
    states.emplace_back(s);
}

void FsmSystem::FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) {
        engine::Log::Error("FSM ERROR: NullStateID is not allowed for a real state");
        return;
    }
    auto found = std::find_if(states.begin(), states.end(), [id](const auto& s) { return s && s->ID() == id; });
    if (found != states.end()) {
        states.erase(found);
        return;
    }
    engine::Log::Error("FSM ERROR: Impossible to delete state " + ToString(id) + ". It was not on the list of states");
}

void FsmSystem::FSMSystem::PerformTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        engine::Log::Error("FSM ERROR: NullTransition is not allowed for a real transition");
        return;
    }
    FSMState* current = currentState.Get();
    // Having no current state is treated like a missing table entry, so both end in the error
    // below.
    StateID id = current ? current->GetOutputState(trans) : StateID::NullStateID;
    if (id == StateID::NullStateID) {
        engine::Log::Error("FSM ERROR: State " + ToString(currentStateID) + " does not have a target state  for transition " +
                           ToString(trans));
        return;
    }
    // While DoBeforeLeaving runs, CurrentStateID already gives the target but CurrentState still
    // gives the old state.
    currentStateID = id;
    auto found = std::find_if(states.begin(), states.end(), [id](const auto& s) { return s && s->ID() == id; });
    if (found == states.end()) return;
    FSMState* next = found->Get();
    // current cannot be null here, since a null one yields NullStateID and returns above.
    current->DoBeforeLeaving();
    currentState = next;
    next->DoBeforeEntering();
}

void FsmSystem::FSMSystem::SetCurrentState(FSMState* s) {
    currentState = s;
    currentStateID = s ? s->ID() : StateID::NullStateID;
}

}  // namespace KUtil
