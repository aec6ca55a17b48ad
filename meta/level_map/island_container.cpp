/*
 * Numbers a row's islands in list order: with three islands, row 2 gets levels 7 to 9.
 */
#include "meta/level_map/island_container.h"

#include "meta/level_map/level_map_island.h"

namespace game {

void IslandContainer::SetIsland(int index) {
    const int m = static_cast<int>(LevelMapIslands.size());
    for (int j = 0; j < m; ++j)
        if (LevelMapIslands[j]) LevelMapIslands[j]->SetLevelNumber(j + index * m + 1);
}

}  // namespace game
