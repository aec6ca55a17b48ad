// EventTest: a target for event bindings while wiring them up: it only logs that it was called.
#pragma once

#include <string>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class EventTest : public MonoBehaviour {
public:
    void DebugTest(const std::string& level);
};

}  // namespace game
