/*
 * Turns a caught exception's owner and text into one error-level log line.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

void LogCallbackException(std::string_view owner, std::string_view what) {
    Debug::LogError(fmt::format("Exception in {}: {}", owner, what));
}

}  // namespace engine
