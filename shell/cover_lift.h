// CoverLift: lets the loading covers lift once the level is in place (`Transition::BootCompleted`
// on the meta cover, then on the standard one). A `Game` scene opened without the scene
// transition has no cover to lift.
#pragma once

#include "common/prelude.h"

namespace game {

class CoverLift {
public:
    static void BootCompleted();
};

}  // namespace game
