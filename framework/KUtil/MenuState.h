#pragma once

#include "engine/core/Handle.h"
#include "framework/KUtil/Control.h"
#include "framework/KUtil/FSMState.h"

namespace KUtil {

// The demo's menu: a pointer press stops every tween and goes on to play.
class FsmSystem::MenuState : public FSMState {
public:
    engine::Handle<FsmSystem::Control> Control;

    void DoBeforeEntering() override;
    void DoBeforeLeaving() override;
    void Reason() override;

protected:
    void OnCreate() override;
};

}  // namespace KUtil
