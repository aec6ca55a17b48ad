/*
 * Resumes waiting coroutines once their frame and real-time conditions are met, and manages the
 * lifetime of task frames. Awaiters add handles to the pending list and RunDue resumes them. A
 * task that ends frees its own frame and jumps straight to the task awaiting it, so only the
 * innermost task of a chain is in the list.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {

void TaskScheduler::ScheduleNextFrame(std::coroutine_handle<> handle) {
    // Time 0 makes the clock test pass, so the frame number alone decides.
    pending_.push_back({0.0, Time::frameCount(), handle});
}

void TaskScheduler::ScheduleAt(double realtime, std::coroutine_handle<> handle) {
    pending_.push_back({realtime, Time::frameCount(), handle});
}

void TaskScheduler::RunDue() {
    const double now = Time::realtimeSinceStartupAsDouble();
    const uint64_t frame = Time::frameCount();
    auto isDue = [&](const Entry& e) { return e.afterFrame < frame && e.at <= now; };
    // Stable: continuations due together resume in the order they were scheduled.
    auto firstNotDue = std::stable_partition(pending_.begin(), pending_.end(), isDue);
    // Moved out before resuming, because a resumed task may add to `pending_` and invalidate its
    // iterators.
    due_.assign(pending_.begin(), firstNotDue);
    pending_.erase(pending_.begin(), firstNotDue);
    for (const Entry& entry : due_) entry.handle.resume();
    due_.clear();
}

void TaskScheduler::Clear() {
    // Destroying a waiting frame also frees the task waiting on it (see ~promise_type).
    auto pending = std::move(pending_);
    pending_.clear();
    for (const Entry& entry : pending) entry.handle.destroy();
}

Task::promise_type::~promise_type() {
    if (!state->done && state->continuation) {
        auto continuation = state->continuation;
        // Cleared before the destroy so that the shared state never points to a freed frame.
        state->continuation = {};
        continuation.destroy();
    }
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    // Copied to a local first: `destroy` frees the promise, and this awaiter with it.
    std::shared_ptr<State> state = self.promise().state;
    state->done = true;
    std::coroutine_handle<> next = state->continuation;
    state->continuation = {};
    self.destroy();
    return next ? next : std::noop_coroutine();
}

// Returning normally leads on to the final suspend, which is what resumes a waiting task.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        LogCallbackException("task", error.what());
    } catch (...) {
        LogCallbackException("task", "unknown exception");
    }
}

void Task::FrameAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Engine::Instance().Tasks().ScheduleNextFrame(handle);
}

void Task::DelayAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    // Delay(250) at real time 3.0 is due from 3.25, at the first RunDue in a later frame.
    const double at = Time::realtimeSinceStartupAsDouble() + milliseconds / 1000.0;
    Engine::Instance().Tasks().ScheduleAt(at, handle);
}

Task Task::WhenAll(std::vector<Task> tasks) {
    // The tasks are already running, so awaiting them in turn takes as long as the slowest: delays
    // of 100 and 300 ms take about 300, not 400. Finished ones don't suspend.
    for (Task& task : tasks) co_await task;
}

}  // namespace engine
