#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine::io {

// Work handed over from other threads to the main thread: posted from any thread under one lock,
// run on the main thread in the order posted.
class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> work);
    // Main thread: runs the work posted before this call, in order; work posted meanwhile (by the
    // work itself or by other threads) waits for the next call. An exception from one piece is
    // logged and the rest still run.
    void RunPending();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine::io
