// Exception isolation: every engine callback, routine step, task continuation, tween callback and
// event handler runs through `Guarded`, so one failing piece of code never stops the frame. The
// exception is logged at error level with the name of the object it belongs to.
#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Component;

void LogCallbackException(std::string_view owner, std::string_view what);
/// The component's name is read only when something went wrong (hot loops guard every call).
void LogCallbackException(const Component& owner, std::string_view what);

/// `Owner` is a name (string_view) or a Component. Always inlined: hot loops guard every call, and
/// a guard that stays a call of its own costs them more than the call it guards.
template <typename Owner, typename F>
[[gnu::always_inline]] inline void Guarded(const Owner& owner, F&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        LogCallbackException(owner, error.what());
    } catch (...) {
        LogCallbackException(owner, "unknown exception");
    }
}

}  // namespace engine
