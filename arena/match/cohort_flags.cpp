/*
 * Answers flag questions through the cohort manager when there is one, and otherwise as if
 * `Control1` were the current cohort, so callers need no check of their own.
 */
#include "arena/match/cohort_flags.h"

#include "shell/m_ab.h"

namespace game {
namespace {

/// What the cohort manager answers for every cohort.
bool OnForEveryCohort(AB flag) {
    return flag == AB::MetaRanking || flag == AB::FSOnUpgrade || flag == AB::Tournament ||
           flag == AB::StartRvs || flag == AB::ZoningAndRewards;
}

}  // namespace

bool CohortFlags::IsOn(AB flag) {
    if (const M_AB* ab = M_AB::Singleton()) return ab->CurrentABCheck(flag);
    return OnForEveryCohort(flag) || flag == AB::Control1;
}

std::string CohortFlags::Current() {
    const M_AB* ab = M_AB::Singleton();
    const int cohort = ab != nullptr ? ab->CurrentAB : static_cast<int>(AB::Control1);
    // A number outside the name table, negative ones included, comes back as digits, so −1 gives
    // "-1".
    if (cohort >= 0 && cohort < static_cast<int>(kABNames.size()))
        return std::string(kABNames[cohort]);
    return std::to_string(cohort);
}

}  // namespace game
