/*
 * Decides whether a flag is on for the player's cohort, and names that cohort. Both entry points
 * read the cohort from the source anew at each call, so a changed cohort shows at once; the rule
 * itself sits in Check, which needs no source.
 */
#include "common/cohort_flags.h"

namespace game {

bool CohortFlags::IsOn(AB flag) {
    // Without a cohort manager the player reads as the control cohort, so the always-on flags hold.
    const ICohortSource* source = source_.OrFindByName("M_AB");
    return Check(source != nullptr ? source->CurrentCohort() : static_cast<int>(AB::Control1),
                 flag);
}

std::string CohortFlags::Current() {
    const ICohortSource* source = source_.OrFindByName("M_AB");
    const int cohort = source != nullptr ? source->CurrentCohort() : static_cast<int>(AB::Control1);
    // The range test keeps -1, a cohort without a flag, from indexing the names; it is returned as
    // "-1".
    if (cohort >= 0 && cohort < static_cast<int>(kABNames.size()))
        return std::string(kABNames[cohort]);
    return std::to_string(cohort);
}

bool CohortFlags::Check(int cohort, AB flag) {
    if (AlwaysOn(flag)) return true;
    // Cohort 17 turns on `StackFalling` (10) and `Tutorial` (15), which their own numbers also do.
    if (OnUnderZoningTutStackFall(flag))
        return cohort == static_cast<int>(AB::ZoningTutStackFall) ||
               cohort == static_cast<int>(flag);
    return static_cast<int>(flag) == cohort;
}

bool CohortFlags::AlwaysOn(AB flag) {
    switch (flag) {
        case AB::MetaRanking:
        case AB::FSOnUpgrade:
        case AB::Tournament:
        case AB::StartRvs:
        case AB::ZoningAndRewards:
            return true;
        default:
            return false;
    }
}

bool CohortFlags::OnUnderZoningTutStackFall(AB flag) {
    return flag == AB::StackFalling || flag == AB::Tutorial;
}

}  // namespace game
