/*
 * Applies the frame settings and opens the first scene for the saved level. Initialize needs the
 * user record and the scene transition to exist already.
 */
#include "shell/opening_installer.h"

#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "shell/scene_transition.h"
#include "shell/user_data_manager.h"

namespace game {

void OpeningInstaller::Awake() {
    PlayerPrefs::SetInt("AppLoading", 1);
}

void OpeningInstaller::Initialize() {
    Time::SetTargetFrameRate(120);
    Time::SetVSyncCount(0);
    const int level = UserDataManager::Singleton()->UserData.Progress.Level;
    // Saved levels up to 2 open Game directly; from 3 on the player starts in MetaScene.
    const QuellonScene target = level < 3 ? QuellonScene::Game : QuellonScene::MetaScene;
    SceneTransition::Singleton->TranslateScene(target, true, std::nullopt, false);
}

}  // namespace game
