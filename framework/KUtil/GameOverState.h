/*
 * Sets its id at creation and adds no transitions there.
 */
#pragma once

#include "framework/KUtil/FSMState.h"

namespace KUtil {

class FsmSystem::GameOverState : public FSMState {
protected:
    void OnCreate() override { stateID = StateID::GameOver; }
};

}  // namespace KUtil
