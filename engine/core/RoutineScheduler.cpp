/*
 * Drives started coroutines. Start takes over the coroutine frame and runs its first step at once;
 * after that, Step asks IsReady about each live routine and resumes the innermost one that waits.
 * While a routine runs, its awaiters call the functions in detail, which write the next wait into
 * the shared RoutineState for a later IsReady to read. Stopping goes through End, which forgets
 * the id at once but leaves the frame to Resume while the routine is executing, so a routine may
 * stop itself.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/StartupFault.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
Component* OwnerComponent(const RoutineState& state) { return static_cast<Component*>(ResolveObject(state.owner)); }
}  // namespace

// RoutineState holds raw coroutine handles, so dropping the list alone would leak their frames.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    // Ids start at 1, which leaves 0 for a RoutineHandle that refers to nothing.
    state->id = nextId_++;
    state->owner = owner.Id();
    state->root = routine.release();
    // Must be set before the first Resume: the awaiters find the state through the promise.
    state->root.promise().state = state.get();
    state->leaf = state->root;
    // The first step may start more routines and grow the vector; the state itself sits on the
    // heap, so this reference holds.
    RoutineState& started = *state;
    byId_[started.id] = &started;
    routines_.push_back(std::move(state));
    Resume(started);
    return RoutineHandle(started.id);
}

void RoutineScheduler::Step() {
    const Moment now{Time::FrameCount(), Time::TimeSinceStart(), Time::UnscaledTimeSinceStart()};
    // Routines started during the walk have just run their first step, so the count taken here
    // leaves them for the next one. Indexing, unlike iterators, survives the vector growing.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.ended) continue;
        // The owner is looked up by id every time, so one that no longer exists reads as null and
        // ends its routine.
        const Component* owner = OwnerComponent(state);
        if (!owner || owner->IsDestroying() || !owner->Owner().ActiveInHierarchy()) {
            End(state);
            continue;
        }
        if (IsReady(state, now)) Resume(state);
    }
    // Ended states stay in the list until the walk is over, which keeps the indices and references
    // used above valid.
    std::erase_if(routines_, [](const auto& state) { return state->ended && !state->running; });
}

bool RoutineScheduler::IsReady(RoutineState& state, const Moment& now) {
    const std::int64_t frame = now.frame;
    switch (state.wait) {
        case RoutineState::Wait::None: return true;
        case RoutineState::Wait::Frame: return static_cast<double>(frame) >= state.until;
        // The frame check makes even WaitSeconds(0) last until a later frame. WaitSeconds(2)
        // awaited at 10.5 is ready in the first later frame whose scaled time has reached 12.5.
        case RoutineState::Wait::ScaledTime: return frame > state.suspendedFrame && now.scaled >= state.until;
        case RoutineState::Wait::RealTime:
            return frame > state.suspendedFrame && now.unscaled >= state.until;
        case RoutineState::Wait::Routine: return frame > state.suspendedFrame && !IsRunning(state.awaited);
        case RoutineState::Wait::Predicate:
            if (frame <= state.suspendedFrame) return false;
            try {
                return state.predicate();
            } catch (...) {
                // A throwing predicate is treated like a throwing step: logged, then the routine
                // ends without being resumed.
                ReportError(state, std::current_exception());
                End(state);
                return false;
            }
    }
    return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Cleared before resuming, because the step writes its next wait into these same fields.
    state.wait = RoutineState::Wait::None;
    state.predicate = nullptr;
    state.running = true;
    state.leaf.resume();
    state.running = false;
    const bool done = state.root.done();
    // A child's error gets here only when no parent catches it. Errors of a routine already
    // stopped are dropped.
    if (done && state.root.promise().error && !state.ended) ReportError(state, state.root.promise().error);
    // Ended by its own step (stopped, or its object deactivated): the frame can go now it is suspended.
    if (done || state.ended) {
        state.ended = true;
        byId_.erase(state.id);
        Release(state);
    }
}

void RoutineScheduler::End(RoutineState& state) {
    if (state.ended) return;
    state.ended = true;
    byId_.erase(state.id);
    // A coroutine frame cannot be destroyed while it executes; Resume releases it once the step
    // has suspended.
    if (!state.running) Release(state);
}

void RoutineScheduler::Release(RoutineState& state) {
    state.predicate = nullptr;
    // Destroying the root frame also destroys the child routines held in it. The handle is emptied
    // first, so a second Release finds nothing to destroy.
    if (state.root) std::exchange(state.root, {}).destroy();
}

void RoutineScheduler::ReportError(const RoutineState& state, std::exception_ptr error) {
    const Component* owner = OwnerComponent(state);
    std::string name = owner ? owner->Name() : std::string("?");
    try {
        // Rethrown only to sort it by type; handlers are tried in order, so a StartupFault is
        // matched first and also reported to the engine.
        std::rethrow_exception(error);
    } catch (const StartupFault& fault) {
        Log::Error("Error in a routine of \"" + name + "\": " + fault.what());
        Engine::Current().ReportFault(fault.what());
    } catch (const std::exception& e) {
        Log::Error("Error in a routine of \"" + name + "\": " + e.what());
    } catch (...) {
        Log::Error("Error in a routine of \"" + name + "\": unknown error");
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const { return byId_.contains(id); }

ObjectId RoutineScheduler::OwnerOf(std::uint64_t id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? ObjectId{} : found->second->owner;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto found = byId_.find(id);
    if (found != byId_.end()) End(*found->second);
}

void RoutineScheduler::StopOwnedBy(ObjectId owner) {
    for (const auto& state : routines_)
        if (!state->ended && state->owner == owner) End(*state);
}

void RoutineScheduler::StopInactive() {
    for (const auto& state : routines_) {
        if (state->ended) continue;
        const Component* owner = OwnerComponent(*state);
        if (!owner || !owner->Owner().ActiveInHierarchy()) End(*state);
    }
}

void RoutineScheduler::StopAll() {
    for (const auto& state : routines_) End(*state);
}

namespace detail {

namespace {
RoutineState& StateOf(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().state;
    // The awaiting routine may be a nested child; recording it makes the next Resume continue
    // there and not at the root.
    state.leaf = waiting;
    state.suspendedFrame = Time::FrameCount();
    return state;
}
}  // namespace

void Suspend(Routine::Handle waiting, WaitKind kind, double amount) {
    RoutineState& state = StateOf(waiting);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            state.wait = RoutineState::Wait::ScaledTime;
            state.until = Time::TimeSinceStart() + amount;
            break;
        case WaitKind::RealSeconds:
            state.wait = RoutineState::Wait::RealTime;
            state.until = Time::UnscaledTimeSinceStart() + amount;
            break;
        case WaitKind::Frames:
            state.wait = RoutineState::Wait::Frame;
            // WaitFrames(3) awaited in frame 10 is ready in frame 13; 0 or a negative count is
            // raised to 1, giving frame 11.
            state.until = static_cast<double>(state.suspendedFrame) + std::max(amount, 1.0);
            break;
    }
}

void SuspendUntil(Routine::Handle waiting, std::function<bool()> predicate) {
    RoutineState& state = StateOf(waiting);
    state.wait = RoutineState::Wait::Predicate;
    state.predicate = std::move(predicate);
}

void SuspendOnRoutine(Routine::Handle waiting, std::uint64_t routine) {
    RoutineState& state = StateOf(waiting);
    state.wait = RoutineState::Wait::Routine;
    // An id that has ended, or 0, is not in byId_, so such a wait is over in the next frame.
    state.awaited = routine;
}

}  // namespace detail

}  // namespace engine
