/*
 * Turns a match result into an analytics event and, after a win, a saved change. The user record
 * must exist, or nothing is reported or saved.
 */
#include "shell/game_data_manager.h"

#include <string>

#include "common/cohort_flags.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// Without an events object the report is skipped and the caller still saves progress.
void ReportFinished(bool won, const std::string& level) {
    if (M_Events* events = M_Events::I()) events->OnGameFinished(won, 1.f, level);
}

}  // namespace

void GameDataManager::SaveProgress(bool isWin) {
    UserDataManager* data = UserDataManager::Singleton();
    if (data == nullptr) {
        Debug::LogError("GameDataManager.SaveProgress: no user record");
        return;
    }
    const int level = data->UserData.Progress.Level;
    if (!isWin) {
        ReportFinished(false, std::to_string(level));
        return;
    }
    // The tutorial win counts only while its flag is on and the preference is still 0. That win
    // leaves the level alone; otherwise a win on level 4 reports "4" and stores 5.
    if (!CohortFlags::IsOn(AB::Tutorial) || PlayerPrefs::GetInt("Tutorial", 0) != 0) {
        ReportFinished(true, std::to_string(level));
        data->UserData.Progress.Level = level + 1;
    } else {
        PlayerPrefs::SetInt("Tutorial", 1);
        ReportFinished(true, "Tutorial");
    }
    data->Save();
}

}  // namespace game
