/*
 * Moves the queued callbacks to a second list under the lock, then runs them in order.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/guard.h"

namespace engine {

void MainThreadQueue::Enqueue(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(queued_);
    }
    // The lock is already released, so a callback may call Enqueue without deadlock.
    for (auto& callback : running_) Guarded("main-thread dispatcher", callback);
    running_.clear();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

}  // namespace engine
