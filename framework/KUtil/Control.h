#pragma once

#include <memory>

#include "framework/KUtil/FSMSystemMachine.h"

namespace KUtil {

// Builds the demo machine from the states on its object and below, and passes transitions to it.
class FsmSystem::Control : public engine::Behaviour {
public:
    // A new machine with every state component on this object and its children, in hierarchy
    // order, starting in the menu state among them.
    void MakeFsm();
    void SetTransition(Transition t);

    FSMSystem* Fsm() const { return fsm.get(); }

private:
    std::unique_ptr<FSMSystem> fsm;
};

}  // namespace KUtil
