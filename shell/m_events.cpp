/*
 * Passes game start and finish straight on to Kestrane and keeps a few preference keys. CurrentAB
 * and RewardedVideoShow start the same delayed routine, one with an action to run at the end and
 * one with none.
 */
#include "shell/m_events.h"

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "shell/kestrane.h"

namespace game {

M_Events* M_Events::I() {
    return II.OrFindByName("M_Events");
}

void M_Events::Awake() {
    II = this;
}

void M_Events::OnGameStarted(const std::string& levelNumber) {
    Kestrane::OnGameStarted(levelNumber);
}

void M_Events::OnGameFinished(bool levelComplete, float score, const std::string& levelNumber) {
    Kestrane::OnGameFinished(levelComplete, score, levelNumber);
}

void M_Events::CurrentAB(const std::string&) {
    StartCoroutine(AfterThreeFrameEnds(&M_Events::MarkFirstAB));
}

void M_Events::RewardedVideoShow(const std::string&) {
    StartCoroutine(AfterThreeFrameEnds(nullptr));
}

void M_Events::TournamentFirstBattle() {
    // The default of 0 treats an absent key like a stored 0, so later calls write nothing.
    if (PlayerPrefs::GetInt("TournamentFirstBattle", 0) == 0)
        PlayerPrefs::SetInt("TournamentFirstBattle", 1);
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller returns at the first wait.
Routine M_Events::AfterThreeFrameEnds(std::function<void()> then) {
    for (int i = 0; i < 3; ++i) co_await WaitForEndOfFrame();
    if (then) then();
}

// Only makes sure the key exists; a stored value other than 0 is left as it is.
void M_Events::MarkFirstAB() {
    if (PlayerPrefs::GetInt("FirstAB", 0) == 0) PlayerPrefs::SetInt("FirstAB", 0);
}

}  // namespace game
