/*
 * Starts each delayed call as a routine on the given component, which ties the call to that
 * component's life.
 */
#include "framework/KTool/Timer.h"

#include <utility>

#include "engine/core/Routine.h"

namespace KTool {

engine::Handle<engine::Component> Timer::_behaviour;

namespace {

engine::Routine RunAfter(float delay, std::function<void()> task) {
    co_await engine::WaitSeconds(delay);
    // Calling an empty std::function would throw std::bad_function_call.
    if (task) task();
}

}  // namespace

void Timer::WaitToDo(engine::Handle<engine::Component> component, float delay, std::function<void()> task) {
    _behaviour = component;
    engine::Component* target = _behaviour.Get();
    if (!target || target->IsDestroying()) return;
    target->StartRoutine(RunAfter(delay, std::move(task)));
}

}  // namespace KTool
