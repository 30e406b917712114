/*
 * Passes control between nested routines and destroys each coroutine frame with the Routine
 * holding it, while the handle calls go to the running engine's scheduler and do nothing without
 * one.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> done) noexcept {
    // The parent resumes within the same step in which its child ends; a root routine has no
    // parent, so control returns to the scheduler's resume call.
    if (std::coroutine_handle<> awaiting = done.promise().awaiting) return awaiting;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    // Sharing the parent's state lets a wait inside the child suspend the whole chain.
    child.promise().state = parent.promise().state;
    child.promise().awaiting = parent;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && Engine::IsRunning() && Engine::Current().routines_->IsRunning(id_);
}

void RoutineHandle::Stop() const {
    if (id_ != 0 && Engine::IsRunning()) Engine::Current().routines_->Stop(id_);
}

}  // namespace engine
