/*
 * Loads the level in a coroutine: it waits a frame, turns the saved level into a catalogue key and
 * requests the asset. The callback lifts the covers and then tells the listeners of
 * `onLevelSpawn`, which must have subscribed before that. The environment is requested without
 * waiting for the level, so the two may arrive in either order.
 */
#include "arena/match/handle_level_asset_reference.h"

#include <algorithm>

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
    // In C++ the remainder takes the sign of the dividend: -1 % 3 is -1, which becomes 2 here.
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
    // Checked after the wait, so a level that appeared during this frame also stops the load; then
    // no game start is reported and `onLevelSpawn` stays silent.
    if (FindObjectOfType<game::Level>() != nullptr) co_return;
    const int savedLevel = std::max(1, Level);
    if (M_Events* events = M_Events::I()) events->OnGameStarted(std::to_string(savedLevel));
    const std::string key = LevelKey(savedLevel);
    Debug::Log("Loading level => " + key);
    Catalogue::InstantiateAsync(
        key, nullptr, [this, self = Ref<HandleLevelAssetReference>(this)](GameObject* levelObject) {
            // The load may finish after this component is destroyed, so `self` is tested before
            // the member call.
            if (self) OnLevelLoaded(levelObject);
        });
    // The tutorial level gets no zone environment and leaves the water object as it is.
    if (TutorialPending()) co_return;
    if (CohortFlags::IsOn(AB::ZoningAndRewards)) LoadEnvironment(savedLevel);
}

void HandleLevelAssetReference::OnLevelLoaded(GameObject* levelObject) {
    // With a null object the covers are not told to lift and no listener is called.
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
    if (TutorialPending()) return "NTUT";
    const bool ordered = UsesLevelOrder();
    // Entry 0 is not a level, so an order of 7 entries holds 6 designed levels.
    const int designed = ordered ? static_cast<int>(LevelOrder.size()) - 1 : maxlevel;
    const int n = MapLevel(savedLevel, designed, ignoreLoopLevels);
    return "NLVL" + std::to_string(ordered ? LevelOrder[n] : n);
}

// With 6 levels and 3 ignored, level 7 gives 3 + 0 + 1 = 4, level 9 gives 6 and level 10 gives 4
// again. If the ignored levels leave nothing to loop over, all of them repeat: with 3 levels,
// level 4 plays 1.
int HandleLevelAssetReference::MapLevel(int savedLevel, int maxlevel, int ignoreLoopLevels) {
    if (maxlevel < 1) return 1;
    const int level = std::max(1, savedLevel);
    if (level > maxlevel && maxlevel > ignoreLoopLevels)
        return ignoreLoopLevels +
               FloorMod(level - ignoreLoopLevels - 1, maxlevel - ignoreLoopLevels) + 1;
    const int n = FloorMod(level, maxlevel);
    return n == 0 ? maxlevel : n;
}

bool HandleLevelAssetReference::UsesLevelOrder() const {
    const bool cohortOrders = CohortFlags::IsOn(AB::Tutorial) || CohortFlags::IsOn(AB::Update);
    // Two extra entries cover the unused entry 0 and at least one level to loop over. With 3
    // ignored, 5 entries give 4 levels, and level 5 onwards repeats the fourth.
    return cohortOrders && static_cast<int>(LevelOrder.size()) >= ignoreLoopLevels + 2;
}

bool HandleLevelAssetReference::TutorialPending() {
    // `GameTimer::Start` tests the same condition to keep its clock stopped, so the two must
    // change together.
    return CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0;
}

}  // namespace game
