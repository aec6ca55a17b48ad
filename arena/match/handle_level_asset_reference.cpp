/*
 * Turns the saved level number into a catalogue key and instantiates that level. LoadLevel asks
 * PlayableKey for the key, which starts from LevelKey and falls back along RotationKey when the
 * catalogue lacks it; MapLevel does the looping arithmetic beneath both. The spawned object comes
 * back through OnLevelLoaded, while the environment request goes out without waiting for it.
 */
#include "arena/match/handle_level_asset_reference.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "arena/match/level.h"
#include "arena/match/zoning_controller.h"
#include "common/cohort_flags.h"
#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/io/player_prefs.h"
#include "shell/cover_lift.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

int FloorMod(int value, int divisor) {
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

void HandleLevelAssetReference::Initialize() {
    UserDataManager* data = UserDataManager::Singleton();
    StartCoroutine(LoadLevel(data != nullptr ? data->UserData.Progress.Level : 1));
}

Routine HandleLevelAssetReference::LoadLevel(int Level) {
    co_await WaitForEndOfFrame();
    // A level already in the scene is kept: nothing is loaded and no start event is sent.
    if (FindObjectOfType<game::Level>() != nullptr) co_return;
    const int savedLevel = std::max(1, Level);
    if (M_Events* events = M_Events::I()) events->OnGameStarted(std::to_string(savedLevel));
    const std::string key = PlayableKey(savedLevel);
    Debug::Log("Loading level => " + key);
    Catalogue::InstantiateAsync(
        key, nullptr, [this, self = Ref<HandleLevelAssetReference>(this)](GameObject* levelObject) {
            if (self) OnLevelLoaded(levelObject);
        });
    if (TutorialPending()) co_return;
    if (CohortFlags::IsOn(AB::ZoningAndRewards)) LoadEnvironment(savedLevel);
}

void HandleLevelAssetReference::OnLevelLoaded(GameObject* levelObject) {
    if (levelObject == nullptr) return;
    CoverLift::BootCompleted();
    onLevelSpawn.Invoke(levelObject);
}

void HandleLevelAssetReference::LoadEnvironment(int savedLevel) {
    if (GameObject* water = WaterObj.Get()) water->SetActive(false);
    const int zone = ZoningController::ZoneNumber(savedLevel);
    Catalogue::InstantiateAsync("ENV" + std::to_string(zone), nullptr, {});
}

std::string HandleLevelAssetReference::LevelKey(int savedLevel) const {
    return TutorialPending() ? "NTUT" : RotationKey(savedLevel);
}

std::string HandleLevelAssetReference::RotationKey(int savedLevel) const {
    const bool ordered = UsesLevelOrder();
    // n runs from 1 to DesignedLevels(), which for a level order is its size minus 1, so
    // LevelOrder[n] stays in bounds. With the order {0, 3, 1, 2, 4}, saved level 2 gives "NLVL1".
    const int n = MapLevel(savedLevel, DesignedLevels(), ignoreLoopLevels);
    return "NLVL" + std::to_string(ordered ? LevelOrder[n] : n);
}

int HandleLevelAssetReference::DesignedLevels() const {
    return UsesLevelOrder() ? static_cast<int>(LevelOrder.size()) - 1 : maxlevel;
}

std::string HandleLevelAssetReference::PlayableKey(int savedLevel) const {
    const std::string wanted = LevelKey(savedLevel);
    if (Catalogue::Contains(wanted)) return wanted;
    // The levels that come next in the rotation, then from the first: the player plays on, and
    // the saved level stays as it was for when the file is back.
    const int designed = std::max(1, DesignedLevels());
    std::vector<int> candidates;
    // Step 0 matters when the tutorial is wanted, since the saved level's own key then differs
    // from it. The second bound stops savedLevel + step from overflowing int.
    for (int step = 0; step <= designed && step <= std::numeric_limits<int>::max() - savedLevel;
         ++step)
        candidates.push_back(savedLevel + step);
    // Past the last designed level the steps above stay inside the looped levels, so this pass
    // adds the ones before the loop.
    for (int level = 1; level <= designed; ++level) candidates.push_back(level);
    for (const int level : candidates) {
        const std::string key = RotationKey(level);
        if (key == wanted || !Catalogue::Contains(key)) continue;
        Debug::LogError("Level " + wanted +
                        " was not read from the assets (its file is missing or damaged); playing " +
                        key + " in its place, the saved level stays " + std::to_string(savedLevel));
        return key;
    }
    Debug::LogError("No level was read from the assets; " + wanted + " cannot be played");
    return wanted;
}

int HandleLevelAssetReference::MapLevel(int savedLevel, int maxlevel, int ignoreLoopLevels) {
    if (maxlevel < 1) return 1;
    const int level = std::max(1, savedLevel);
    // With 6 levels and 3 ignored, level 7 gives 3 + 0 + 1 = 4, level 9 gives 6 and level 10 is 4
    // again. When no level lies beyond the ignored ones, the whole set repeats through the code
    // below.
    if (level > maxlevel && maxlevel > ignoreLoopLevels)
        return ignoreLoopLevels +
               FloorMod(level - ignoreLoopLevels - 1, maxlevel - ignoreLoopLevels) + 1;
    const int n = FloorMod(level, maxlevel);
    return n == 0 ? maxlevel : n;
}

bool HandleLevelAssetReference::UsesLevelOrder() const {
    const bool cohortOrders = CohortFlags::IsOn(AB::Tutorial) || CohortFlags::IsOn(AB::Update);
    // The 2 covers the unused entry 0 and at least one level to loop over.
    return cohortOrders && static_cast<int>(LevelOrder.size()) >= ignoreLoopLevels + 2;
}

bool HandleLevelAssetReference::TutorialPending() {
    return CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0;
}

}  // namespace game
