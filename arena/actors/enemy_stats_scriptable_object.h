// EnemyStatsScriptableObject: health and damage multipliers of the enemy kinds per world. World w
// reads row w + 1 of its list; a world past the list reads multipliers of 1.
#pragma once

#include <vector>

#include "common/prelude.h"

namespace game {

struct EnemyWorldStats {
    int HealthMultiplier = 1;
    int DamageMultiplier = 1;
};

struct EnemyStatsScriptableObject {
    std::vector<EnemyWorldStats> AssaultStats;
    std::vector<EnemyWorldStats> BomberStats;
    std::vector<EnemyWorldStats> SniperStats;

    int GetAssaultHealth(int world) const { return Row(AssaultStats, world).HealthMultiplier; }
    int GetAssaultDamage(int world) const { return Row(AssaultStats, world).DamageMultiplier; }
    int GetBomberHealth(int world) const { return Row(BomberStats, world).HealthMultiplier; }
    int GetBomberDamage(int world) const { return Row(BomberStats, world).DamageMultiplier; }
    int GetSniperHealth(int world) const { return Row(SniperStats, world).HealthMultiplier; }
    int GetSniperDamage(int world) const { return Row(SniperStats, world).DamageMultiplier; }

private:
    static EnemyWorldStats Row(const std::vector<EnemyWorldStats>& stats, int world) {
        const int row = world + 1;
        if (row < 0 || row >= static_cast<int>(stats.size())) return {};
        return stats[static_cast<std::size_t>(row)];
    }
};

}  // namespace game
