// IslandContainer: one row of the level map; its islands are numbered in list order.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class LevelMapIsland;

class IslandContainer : public MonoBehaviour {
public:
    std::vector<Ref<LevelMapIsland>> LevelMapIslands;

    /// Island j of row `index` shows level j + index * (islands per row) + 1.
    void SetIsland(int index);
};

}  // namespace game
