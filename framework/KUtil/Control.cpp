/*
 * Gathers state components into a transition-table machine and forwards transitions to it, so
 * MakeFsm must run before SetTransition.
 */
#include "framework/KUtil/Control.h"

#include "framework/KUtil/MenuState.h"

namespace KUtil {

void FsmSystem::Control::MakeFsm() {
    fsm = std::make_unique<FSMSystem>();
    MenuState* menu = nullptr;
    for (FSMState* state : Owner().GetComponentsInChildren<FSMState>()) {
        fsm->AddState(state);
        if (!menu) menu = dynamic_cast<MenuState*>(state);
    }
    // Replaces the first state added, which AddState had made current.
    fsm->SetCurrentState(menu);
}

void FsmSystem::Control::SetTransition(Transition t) { fsm->PerformTransition(t); }

}  // namespace KUtil
