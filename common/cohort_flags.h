// CohortFlags: the A/B cohort check every subsystem asks, read from the cohort source on the object
// "M_AB". Without a cohort source in reach the player reads as `Control1`.
//
// The rule: five flags are on for every cohort, `Tutorial` and `StackFalling` also under
// `ZoningTutStackFall`, every other flag only when it is the cohort itself.
#pragma once

#include <string>

#include "common/ab.h"
#include "common/i_cohort_source.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"

namespace game {

class CohortFlags {
public:
    static bool IsOn(AB flag);
    /// The cohort's flag name, or its number when it names no flag.
    static std::string Current();

    /// Whether `flag` is on for `cohort`.
    static bool Check(int cohort, AB flag);
    /// The flags on for every cohort.
    static bool AlwaysOn(AB flag);
    /// The flags also on under `ZoningTutStackFall`.
    static bool OnUnderZoningTutStackFall(AB flag);

private:
    static inline SingletonSlot<ICohortSource> source_;
};

}  // namespace game
