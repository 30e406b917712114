/*
 * Keeps one state's transition table, which the machine queries through GetOutputState to find
 * where to go next. Edits are checked before the table is touched.
 */
#include "framework/KUtil/FSMState.h"

#include "engine/core/Log.h"

namespace KUtil {

void FsmSystem::FSMState::AddTransition(Transition trans, StateID id) {
    if (trans == Transition::NullTransition) {
        engine::Log::Error("FSMState ERROR: NullTransition is not allowed for a real transition");
        return;
    }
    // Stored as a target, NullStateID would look the same as GetOutputState's answer for a missing
    // entry.
    if (id == StateID::NullStateID) {
        engine::Log::Error("FSMState ERROR: NullStateID is not allowed for a real ID");
        return;
    }
    // An existing entry is never overwritten, so retargeting a transition means deleting it first.
    if (map.contains(trans)) {
        engine::Log::Error("FSMState ERROR: State " + ToString(stateID) + " already has transition " + ToString(trans) +
                           "Impossible to assign to another state");
        return;
    }
    map.emplace(trans, id);
}

void FsmSystem::FSMState::DeleteTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        engine::Log::Error("FSMState ERROR: NullTransition is not allowed");
        return;
    }
    // For a map, erase returns 1 when the entry existed and 0 when it did not, and only 0 goes on
    // to the error.
    if (map.erase(trans) > 0) return;
    engine::Log::Error("FSMState ERROR: Transition " + ToString(trans) + " passed to " + ToString(stateID) +
                       " was not on the state's transition list");
}

FsmSystem::StateID FsmSystem::FSMState::GetOutputState(Transition trans) const {
    auto found = map.find(trans);
    return found == map.end() ? StateID::NullStateID : found->second;
}

}  // namespace KUtil
