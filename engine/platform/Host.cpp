/*
 * Keeps the current host and a queue of work for the main thread, and serves both from one Poll
 * hook on the engine. Post only queues; the hook is installed by Current or Set while an engine
 * runs.
 */
#include "engine/platform/Host.h"

#include <deque>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopHost.h"

namespace engine::platform {

namespace {

struct State {
    std::unique_ptr<Host> host;
    bool hooked = false;
};

State& TheState() {
    static State state;
    return state;
}

std::mutex& QueueLock() {
    static std::mutex lock;
    return lock;
}

std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

// Takes what is queued now; work queued by that work waits for the next frame.
void Drain() {
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard lock(QueueLock());
        // Swapping under the lock and running outside it lets the work call Post without
        // deadlocking on the mutex.
        ready.swap(Queue());
    }
    for (std::function<void()>& work : ready) work();
    // Looked up after the work, which may have replaced the host.
    if (Host* host = TheState().host.get()) host->Poll();
}

void Reset() {
    // Also clears hooked, so the next engine gets its own hook.
    TheState() = State{};
    std::lock_guard lock(QueueLock());
    Queue().clear();
}
const StaticReset resetHost{&Reset};

void HookDrain() {
    State& state = TheState();
    // Without an engine hooked stays false, so a later call tries again.
    if (state.hooked || !Engine::IsRunning()) return;
    state.hooked = true;
    Engine::Current().AddFrameHook(FramePhase::Poll, &Drain);
}

}  // namespace

Host& Host::Current() {
    HookDrain();
    State& state = TheState();
    if (!state.host) state.host = std::make_unique<DesktopHost>();
    return *state.host;
}

void Host::Set(std::unique_ptr<Host> host) {
    HookDrain();
    // The previous host is destroyed here; after a null, Current makes a desktop host.
    TheState().host = std::move(host);
}

void Host::Post(std::function<void()> work) {
    std::lock_guard lock(QueueLock());
    Queue().push_back(std::move(work));
}

}  // namespace engine::platform
