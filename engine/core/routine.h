// Timed routines: C++20 coroutines returning `Routine`, hosted by a MonoBehaviour.
//
//   Routine Blink() {
//       for (;;) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink());            // runs the body at once, up to its first wait
//
// Waits: `NextFrame()` (passes even at time scale 0), `WaitForSeconds` (scaled game time; stalls at
// time scale 0), `WaitForSecondsRealtime`, `WaitForEndOfFrame`, `WaitUntil(pred)`,
// `WaitWhile(pred)`, and `co_await OtherRoutine()` (started on the same host; the caller goes on in
// the frame it ends). Timed waits count from when they are awaited, so a wait kept in a variable
// can be awaited again and again.
// Routines due in the same frame resume in the order they were started. A routine that is stopped
// while it runs goes on to its next wait and ends there. A Routine that is never started is freed
// without running.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRecord;
struct RoutineAwaiter;
struct NestedRoutineAwaiter;

struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Nested };
    Kind kind = Kind::None;
    double seconds = 0.0;  // as asked; the deadline `until` is taken when awaited
    double until = 0.0;
    uint64_t frame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineRecord> nested;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        RoutineRecord* record = nullptr;  // set by the scheduler while the routine is hosted

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineAwaiter await_transform(RoutineAwaiter awaiter);
        NestedRoutineAwaiter await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Sets the wait of the suspending routine; shared by every wait type below.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const {}
};

/// `co_await OtherRoutine()`: starts it on the same host and waits until it ends.
struct NestedRoutineAwaiter {
    Routine inner;
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle outer);
    void await_resume() const {}
};

inline RoutineAwaiter Routine::promise_type::await_transform(RoutineAwaiter awaiter) {
    return awaiter;
}
inline NestedRoutineAwaiter Routine::promise_type::await_transform(Routine&& inner) {
    return {std::move(inner)};
}

RoutineAwaiter NextFrame();
RoutineAwaiter WaitForSeconds(float seconds);
RoutineAwaiter WaitForSecondsRealtime(float seconds);
RoutineAwaiter WaitForEndOfFrame();
RoutineAwaiter WaitUntil(std::function<bool()> predicate);
RoutineAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace engine
