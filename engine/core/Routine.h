#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineHandle;
struct RoutineState;

// A routine: a C++20 coroutine started on a component with Component::StartRoutine. It runs its first
// step at once, then resumes in the routines step of the frame (after every OnUpdate) when what it
// awaits is done:
//   co_await WaitSeconds(t);      // t seconds of scaled time; never ends while the time scale is 0
//   co_await WaitRealSeconds(t);  // t seconds of unscaled time
//   co_await NextFrame();         // the next frame
//   co_await WaitFrames(n);       // n frames later
//   co_await WaitFor(pred);       // the first frame in which pred() is true
//   co_await OtherRoutine();      // runs another routine inside this one until it ends
//   co_await handle;              // until a routine started elsewhere ends
// Every wait lasts at least one frame. A routine ends for good when its component's object is
// deactivated or destroyed, when it is stopped by its handle, or when a step throws (the error is
// logged with the object's name).
//
// A lambda coroutine keeps its captures in the lambda object, not in the routine: the lambda must
// outlive the routine. A member function or a lambda without captures taking parameters is safer.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> awaiting;  // the routine that awaits this one, if any
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Runs the routine within the awaiting one until it ends; its error is rethrown there.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

namespace detail {
enum class WaitKind { ScaledSeconds, RealSeconds, Frames };
void Suspend(Routine::Handle waiting, WaitKind kind, double amount);
void SuspendUntil(Routine::Handle waiting, std::function<bool()> predicate);
void SuspendOnRoutine(Routine::Handle waiting, std::uint64_t routine);
}  // namespace detail

// Each awaitable below may be kept and awaited again: its deadline is taken when it is awaited.
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, detail::WaitKind::ScaledSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    explicit WaitRealSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h, detail::WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

struct WaitFrames {
    explicit WaitFrames(int frames) : frames(frames) {}
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h, detail::WaitKind::Frames, frames);
    }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames(1) {}
};

struct WaitFor {
    explicit WaitFor(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SuspendUntil(h, predicate);
    }
    void await_resume() const noexcept {}
};

// Refers to a started routine. Copyable; reads as not running once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Ends the routine for good (a routine stopping itself ends at its next suspension).
    void Stop() const;

    // Awaits the end of the routine (at once-next-frame when it has already ended).
    struct Awaiter {
        std::uint64_t routine;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const {
            detail::SuspendOnRoutine(h, routine);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return {id_}; }

    std::uint64_t Id() const { return id_; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

}  // namespace engine
