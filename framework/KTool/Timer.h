#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace KTool {

// Delayed calls on a component, in scaled time.
class Timer {
public:
    // Runs task once, delay seconds of scaled time from now, as a routine of component: it stands still
    // while the time scale is 0 and never runs when the component's object is deactivated or destroyed
    // first. A null or destroyed component does nothing. Nothing cancels a pending call.
    static void WaitToDo(engine::Handle<engine::Component> component, float delay, std::function<void()> task);

private:
    // The component of the latest call.
    static engine::Handle<engine::Component> _behaviour;
};

}  // namespace KTool
