// CohortFlags: the match's view of the A/B cohort, through the cohort manager (`M_AB`). A match
// without a cohort manager in reach (a `Game` scene opened on its own, a test) reads as the default
// cohort `Control1`: the five flags on for every cohort answer true, every other flag false.
#pragma once

#include <string>

#include "shell/ab.h"
#include "shell/prelude.h"

namespace game {

class CohortFlags {
public:
    static bool IsOn(AB flag);
    /// The cohort's flag name, or its number when it names no flag.
    static std::string Current();
};

}  // namespace game
