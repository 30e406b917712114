/*
 * Takes its id at creation, with no transitions added there.
 */
#pragma once

#include "framework/KUtil/FSMState.h"

namespace KUtil {

class FsmSystem::PauseState : public FSMState {
protected:
    void OnCreate() override { stateID = StateID::Pause; }
};

}  // namespace KUtil
