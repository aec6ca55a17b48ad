/*
 * Turns a caught exception into one error log entry; the Component overload looks up the name and
 * forwards it.
 */
#include "engine/core/guard.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

void LogCallbackException(std::string_view owner, std::string_view what) {
    Debug::LogError(fmt::format("Exception in {}: {}", owner, what));
}

void LogCallbackException(const Component& owner, std::string_view what) {
    LogCallbackException(std::string_view(owner.name()), what);
}

}  // namespace engine
