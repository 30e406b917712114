#pragma once

#include "framework/KUtil/FsmSystem.h"

namespace KUtil {

// The demo's start-up component: it has nothing to do before the first frame.
class FsmSystem::Init : public engine::Behaviour {};

}  // namespace KUtil
