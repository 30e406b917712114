/*
 * Collects work in a list under a lock; RunPending takes the whole list and runs it with the lock
 * released.
 */
#include "engine/io/MainThreadQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine::io {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Work may itself call Post, which would deadlock if this mutex were still held.
        batch.swap(pending_);
    }
    for (std::function<void()>& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Work handed over to the main thread failed: ") + e.what());
        }
    }
}

}  // namespace engine::io
