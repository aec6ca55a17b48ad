/*
 * Picks the screen that follows the unlock page. The click locks the button and wakes the
 * leaderboard; a coroutine then waits for the end of the frame, opens the next screen and closes
 * the page.
 */
#include "meta/rewards/button_next_level.h"

#include <string_view>

#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/unlock_system.h"
#include "shell/scene_transition.h"
#include "shell/user_data_manager.h"
#include "tournament/leader_board_system.h"

namespace game {
namespace {

bool TutorialLevel() {
    // With no level loaded the answer is false, which leads to the leaderboard.
    const Level* level = Level::Singleton();
    return level != nullptr && std::string_view(level->gameObject()->name).substr(0, 4) == "NTUT";
}

}  // namespace

void ButtonNextLevel::OnClick() {
    SetInteractable(false);
    UIManager* ui = UIManager::singleton.Get();
    if (ui != nullptr && ui->LeaderBoardSystem)
        ui->LeaderBoardSystem->gameObject()->SetActive(true);
    StartCoroutine(Next());
}

Routine ButtonNextLevel::Next() {
    co_await WaitForEndOfFrame();
    const UserDataManager* data = UserDataManager::Singleton();
    const int level = data != nullptr ? data->UserData.Progress.Level : 1;
    UIManager* ui = UIManager::singleton.Get();
    // Tested before the tutorial check, so it wins when both hold. Level 10 gives 10 mod 6 = 4 and
    // opens the cards; level 11 gives 5 and falls through.
    if (RewardCardsFollow(level)) {
        if (ui != nullptr && ui->EndCardItemSelection) ui->EndCardItemSelection->SetActive(true);
    } else if (!TutorialLevel()) {
        if (ui != nullptr && ui->LeaderBoardSystem)
            ui->LeaderBoardSystem->StartCoroutine(ui->LeaderBoardSystem->LeaderBoardOpen());
    } else if (SceneTransition* transition = SceneTransition::Singleton.Get()) {
        transition->TranslateScene(QuellonScene::Game, false, "FS_OnWin", true);
    }
    if (UnlockSystem* page = Page()) page->Close();
}

}  // namespace game
