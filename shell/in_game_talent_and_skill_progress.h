// InGameTalentAndSkillProgress: a skill tree (skill name to level) and a set of talents.
#pragma once

#include <map>
#include <string>

#include "common/prelude.h"

namespace game {

class InGameTalentAndSkillProgress {
public:
    enum Talents : unsigned { None = 0, Bird = 1u << 0, Dog = 1u << 1, HighAccuracy = 1u << 2 };

    struct Skills {
        std::map<std::string, int> InGameSkillDictionary;
    };

    Skills SkillTree;
    unsigned TalentFlags = None;

    /// Every skill at level 0, no talents.
    void Initialize();
    /// True when every talent of `flags` is set.
    bool HasTalentsFlag(unsigned flags) const { return (TalentFlags & flags) == flags; }
    /// baseValue × (1 + percentage / 100) ^ level.
    static float GetCumulative(float baseValue, int level, float percentage);
};

}  // namespace game
