/*
 * Logs the same fixed message on each call, ignoring the argument.
 */
#include "arena/decor/event_test.h"

#include "engine/core/log.h"

namespace game {

void EventTest::DebugTest(const std::string& /*level*/) {
    Debug::Log("Event Triggered!");
}

}  // namespace game
