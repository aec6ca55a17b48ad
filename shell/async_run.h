// AsyncRun: fire-and-forget work on the main thread. An exception thrown by the work is caught
// and logged as "Task Exception: <what>, ErrorId: <id>" instead of ending the frame.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "common/prelude.h"
#include "engine/core/task.h"

namespace game {

class AsyncRun {
public:
    /// An error with data; its "ErrorId" entry is logged with it.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
        std::map<std::string, std::string> Data;
    };

    /// Runs `function` now; its exception is logged.
    static void StartFunction(const std::function<void()>& function);
    /// Invokes `action` after `delay` real-time seconds, rounded to whole milliseconds.
    static void Delayed(std::function<void()> action, float delay);
    /// The task behind `Delayed`: waits, then invokes `action` with its exception logged.
    static Task DelayedFunc(std::function<void()> action, int milliseconds);
};

}  // namespace game
