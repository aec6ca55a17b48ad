/*
 * Runs callbacks behind one catch block that logs their exceptions; delayed work passes through it
 * twice, once to start the coroutine and again when the action runs.
 */
#include "shell/async_run.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace game {
namespace {

std::string ErrorId(const std::exception& error) {
    const auto* withData = dynamic_cast<const AsyncRun::Error*>(&error);
    if (withData == nullptr) return {};
    const auto id = withData->Data.find("ErrorId");
    return id == withData->Data.end() ? std::string{} : id->second;
}

}  // namespace

void AsyncRun::StartFunction(const std::function<void()>& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Debug::LogError("Task Exception: " + std::string(error.what()) +
                        ", ErrorId: " + ErrorId(error));
    }
}

void AsyncRun::Delayed(std::function<void()> action, float delay) {
    // Negative delays count as 0, and 0.0126 s becomes 13 ms.
    const int milliseconds = static_cast<int>(std::lround(std::max(delay, 0.f) * 1000.f));
    StartFunction(
        [action = std::move(action), milliseconds] { DelayedFunc(action, milliseconds); });
}

Task AsyncRun::DelayedFunc(std::function<void()> action, int milliseconds) {
    co_await Task::Delay(milliseconds);
    // The guard in Delayed has already returned by now, so the action needs its own.
    StartFunction(action);
}

}  // namespace game
