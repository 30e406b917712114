#pragma once

#include "engine/core/Routine.h"

namespace Brakel {

// A module of the framework. Its owner drives it; nothing orders modules by priority.
class BrakelModule {
public:
    virtual ~BrakelModule() = default;

    virtual int Priority() const { return 0; }
    // Every frame, with the frame's scaled and unscaled seconds.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    // A routine the owner may start on a component to wait for the module's initialisation.
    virtual engine::Routine OnInit() = 0;
    virtual void Shutdown() = 0;
};

}  // namespace Brakel
