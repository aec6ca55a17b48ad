// HandleLevelAssetReference: the level loader on the `Game` scene's bootstrap object. It maps the
// saved level to a level asset, instantiates it from the catalogue, lets the covers lift and hands
// the new level object to `onLevelSpawn`; in the same step it requests the zone's environment.
//
// Levels past the last designed one loop over the levels after the first `ignoreLoopLevels`.
// A saved level below 1 reads as 1; a `LevelOrder` too short for the loop (fewer than
// `ignoreLoopLevels` + 2 entries) is not used, and the plain numbering applies. A level key the
// catalogue does not hold (its file missing or damaged) is logged and replaced by the next level
// of the rotation that it holds, else the first one; the saved level is never changed.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class HandleLevelAssetReference : public MonoBehaviour {
public:
    /// Raised once with the instantiated level object.
    Event<GameObject*> onLevelSpawn;
    Ref<GameObject> WaterObj;
    int maxlevel = 6;
    int ignoreLoopLevels = 3;
    /// Level numbers in playing order for the `Tutorial` and `Update` cohorts; entry 0 is unused.
    std::vector<int> LevelOrder;

    /// Starts `LoadLevel` for the saved level.
    void Initialize();
    Routine LoadLevel(int Level);

    /// The catalogue key of the level played at `savedLevel` in the current cohort.
    std::string LevelKey(int savedLevel) const;
    /// The designed level played at `savedLevel` (1-based) with `maxlevel` levels.
    static int MapLevel(int savedLevel, int maxlevel, int ignoreLoopLevels);

private:
    /// The key LevelKey gives without the tutorial.
    std::string RotationKey(int savedLevel) const;
    int DesignedLevels() const;
    /// LevelKey, or its replacement when the catalogue lacks that level.
    std::string PlayableKey(int savedLevel) const;
    bool UsesLevelOrder() const;
    static bool TutorialPending();
    void OnLevelLoaded(GameObject* levelObject);
    void LoadEnvironment(int savedLevel);
};

}  // namespace game
