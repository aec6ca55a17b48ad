// Tasks: asynchronous chains that run in real time, on the main thread.
//
//   Task Animate() {
//       co_await Task::Delay(250);   // real-time milliseconds; goes on at time scale 0
//       co_await Task::NextFrame();
//       co_await Other();            // waits for another task
//   }
//
// A task starts running when called and runs up to its first wait; its continuations run in step
// 5 of the frame. Dropping the returned Task does not stop it. A task that outlives the objects it
// works on must test its `Ref`s after each wait. An exception ends the task and is logged; a task
// waiting for it goes on. Tasks still waiting when the engine stops are freed without resuming.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

class TaskScheduler {
public:
    ~TaskScheduler() { Clear(); }
    void ScheduleNextFrame(std::coroutine_handle<> handle);
    void ScheduleAt(double realtime, std::coroutine_handle<> handle);
    /// Resumes what is due; what a resumed task schedules waits for a later call.
    void RunDue();
    void Clear();
    std::size_t Pending() const { return pending_.size(); }

private:
    struct Entry {
        double at;
        uint64_t afterFrame;
        std::coroutine_handle<> handle;
    };
    std::vector<Entry> pending_;
    std::vector<Entry> due_;
};

class Task {
public:
    struct State {
        bool done = false;
        std::coroutine_handle<> continuation;
    };

    struct promise_type {
        std::shared_ptr<State> state = std::make_shared<State>();

        ~promise_type();
        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->continuation = handle; }
        void await_resume() const {}
    };
    Awaiter operator co_await() const { return {state_}; }

    struct FrameAwaiter {
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const {}
    };
    struct DelayAwaiter {
        int milliseconds;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const {}
    };

    static FrameAwaiter NextFrame() { return {}; }
    static DelayAwaiter Delay(int milliseconds) { return {milliseconds}; }
    /// Completes when every task given has completed.
    static Task WhenAll(std::vector<Task> tasks);

    bool IsCompleted() const { return !state_ || state_->done; }

    Task() = default;

private:
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace engine
