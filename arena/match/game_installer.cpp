/*
 * Chooses one of three start paths on waking: a level already in the scene, one spawned by the
 * loader, or only a report of the saved level. The first two set `Level` before raising
 * `OnLoadcompleted`, so listeners can read it. They differ in order: a spawned level raises the
 * event before the children are switched on, test mode after.
 */
#include "arena/match/game_installer.h"

#include <algorithm>
#include <vector>

#include "arena/match/game_manager.h"
#include "arena/match/handle_level_asset_reference.h"
#include "arena/match/level.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/render/render_settings.h"
#include "shell/cover_lift.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// Progress below 1, or no user data at all, counts as level 1.
int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return std::max(1, data != nullptr ? data->UserData.Progress.Level : 1);
}

}  // namespace

void GameInstaller::Awake() {
    singleton = this;
    RenderSettings::current().shadowProjection = ShadowProjection::StableFit;
    if (game::Level* standing = FindObjectOfType<game::Level>()) {
        StartTestMode(*standing);
    } else if (isDepotraSpawn) {
        auto* loader = GetComponent<HandleLevelAssetReference>();
        if (loader == nullptr) {
            Debug::LogError("GameInstaller: no HandleLevelAssetReference on its object");
            return;
        }
        // Subscribed before `Initialize`, so a level delivered during that call is not missed.
        loader->onLevelSpawn.Add(this, &GameInstaller::OnLevelSpawned);
        loader->Initialize();
    } else {
        BindFromResources();
    }
}

void GameInstaller::StartTestMode(game::Level& standing) {
    if (game::GameManager* manager = GameManager.Get()) manager->isTestMode = true;
    Level = &standing;
    StartCoroutine(TestModeBoot());
    ActivateChildren();
}

Routine GameInstaller::TestModeBoot() {
    CoverLift::BootCompleted();
    // The wait lets the children switched on in `StartTestMode` subscribe before the event is
    // raised.
    co_await WaitForEndOfFrame();
    RaiseLoadCompleted();
}

void GameInstaller::OnLevelSpawned(GameObject* levelObject) {
    // Null when the spawn failed or the object has no `Level` component; the event is raised all
    // the same, so listeners must check.
    Level = levelObject != nullptr ? levelObject->GetComponent<game::Level>() : nullptr;
    RaiseLoadCompleted();
    ActivateChildren();
}

void GameInstaller::RaiseLoadCompleted() {
    if (!OnLoadcompleted.Empty()) OnLoadcompleted.Invoke();
}

void GameInstaller::ActivateChildren() {
    // Works on its own list, so a child that changes parent when activated does not upset the
    // loop.
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) child->gameObject()->SetActive(true);
}

// The event gets the saved level and the path the mapped one: level 8 is reported as 8 and returns
// "Levels/LVL5".
std::string GameInstaller::BindFromResources() {
    const int savedLevel = SavedLevel();
    if (M_Events* events = M_Events::I()) events->OnGameStarted(std::to_string(savedLevel));
    return "Levels/LVL" + std::to_string(ResourceLevelNumber(savedLevel));
}

int GameInstaller::ResourceLevelNumber(int savedLevel) {
    const int level = std::max(1, savedLevel);
    if (level <= 6) return level;
    // Level 7 leaves 1 and gives 4, level 8 gives 5, and level 9 leaves 0 and gives 6.
    const int loop = level % 3;
    return loop == 0 ? 6 : loop + 3;
}

}  // namespace game
