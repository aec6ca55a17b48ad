// Exception isolation: every engine callback, routine step, task continuation, tween callback and
// event handler runs through `Guarded`, so one failing piece of code never stops the frame. The
// exception is logged at error level with the name of the object it belongs to.
#pragma once

#include <exception>
#include <string_view>

namespace engine {

void LogCallbackException(std::string_view owner, std::string_view what);

template <typename F>
void Guarded(std::string_view owner, F&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        LogCallbackException(owner, error.what());
    } catch (...) {
        LogCallbackException(owner, "unknown exception");
    }
}

}  // namespace engine
