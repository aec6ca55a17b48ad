#include "arena/match/cohort_flags.h"

#include "shell/m_ab.h"

namespace game {

bool CohortFlags::IsOn(AB flag) {
    const M_AB* ab = M_AB::Singleton();
    return ab != nullptr && ab->CurrentABCheck(flag);
}

std::string CohortFlags::Current() {
    const M_AB* ab = M_AB::Singleton();
    const int cohort = ab != nullptr ? ab->CurrentAB : static_cast<int>(AB::Control1);
    if (cohort >= 0 && cohort < static_cast<int>(kABNames.size()))
        return std::string(kABNames[cohort]);
    return std::to_string(cohort);
}

}  // namespace game
