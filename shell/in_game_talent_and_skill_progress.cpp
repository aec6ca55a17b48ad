/*
 * Resets the skill and talent state and computes compounded bonuses.
 */
#include "shell/in_game_talent_and_skill_progress.h"

#include <cmath>

namespace game {

void InGameTalentAndSkillProgress::Initialize() {
    SkillTree = Skills{};
    // Replacing the tree first drops any other key, so exactly these names remain, each at 0.
    for (const char* skill : {"AmmoCapacity", "AttackSpeed", "CritChance", "Damage", "LifeSteal",
                              "DodgeChance", "MovementSpeed", "FastReload", "Accuracy"})
        SkillTree.InGameSkillDictionary[skill] = 0;
    TalentFlags = None;
}

float InGameTalentAndSkillProgress::GetCumulative(float baseValue, int level, float percentage) {
    // The percentage compounds per level: base 100 at 10 percent and level 2 gives about 121, and
    // level 0 gives the base.
    return baseValue * std::pow(1.f + percentage / 100.f, static_cast<float>(level));
}

}  // namespace game
