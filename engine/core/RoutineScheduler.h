#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// What a started routine waits for, and where it stands.
struct RoutineState {
    enum class Wait { None, ScaledTime, RealTime, Frame, Predicate, Routine };

    std::uint64_t id = 0;
    ObjectId owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed next
    Wait wait = Wait::None;
    double until = 0;  // seconds (scaled or real) or frame number
    std::int64_t suspendedFrame = 0;
    std::function<bool()> predicate;
    std::uint64_t awaited = 0;
    bool running = false;
    bool ended = false;
};

// Runs the routines of the engine's components in the routines step of each frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Step();
    bool IsRunning(std::uint64_t id) const;
    ObjectId OwnerOf(std::uint64_t id) const;
    void Stop(std::uint64_t id);
    void StopOwnedBy(ObjectId owner);
    // Ends every routine whose owner is no longer active in the hierarchy.
    void StopInactive();
    void StopAll();
    std::size_t Count() const { return byId_.size(); }

private:
    struct Moment {
        std::int64_t frame;
        double scaled;
        double unscaled;
    };
    bool IsReady(RoutineState& state, const Moment& now);
    void Resume(RoutineState& state);
    void End(RoutineState& state);
    void Release(RoutineState& state);
    void ReportError(const RoutineState& state, std::exception_ptr error);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<std::uint64_t, RoutineState*> byId_;  // routines not yet ended
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
