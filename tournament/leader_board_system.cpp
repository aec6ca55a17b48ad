/*
 * Opens the ranking leaderboard at most once per component, from a press or from a direct call to
 * LeaderBoardOpen. Opening fades the view in, starts its climb, saves the raised score and brings
 * up the continue button after a fixed delay, whether or not the climb is over.
 */
#include "tournament/leader_board_system.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "shell/m_ab.h"
#include "tournament/leaderboard_layout_view.h"

namespace game {
namespace {

void ActivateChild(Transform* parent, int index) {
    if (parent != nullptr && parent->childCount() > index)
        parent->GetChild(index)->gameObject()->SetActive(true);
}

// True just in the frame where the press starts; a finger held down does not count again.
bool PrimaryPress() {
    return Input::GetMouseButtonDown(0) ||
           (Input::touchCount() > 0 && Input::GetTouch(0).phase == Touch::Phase::Began);
}

}  // namespace

void LeaderBoardSystem::Start() {
    if (RewardText) RewardText->SetText("100");
    if (button) {
        button->SetEnabled(true);
        button->gameObject()->SetActive(false);
    }
    singleton = this;
}

void LeaderBoardSystem::Update() {
    if (once || !PrimaryPress()) return;
    M_AB* ab = M_AB::Singleton();
    if (ab == nullptr || !ab->CurrentABCheck(AB::Ranking)) return;
    // A press made while the card screen is up is dropped, not remembered.
    if (RewardCardScreen && RewardCardScreen->activeInHierarchy()) return;
    StartCoroutine(LeaderBoardOpen());
}

Routine LeaderBoardSystem::LeaderBoardOpen() {
    if (once) co_return;
    // Set before the first wait, so a second call arriving during the delay ends at once.
    once = true;
    ActivateChild(transform(), 1);
    if (LeaderBoard) {
        LeaderBoard->SetActive(true);
        if (auto* group = LeaderBoard->GetComponentInParent<CanvasGroup>())
            UiTweens::Fade(group, 1.f, kFadeSeconds);
        const int score = PlayerPrefs::GetInt(kScoreKey, 0);
        if (auto* view = LeaderBoard->GetComponent<LeaderboardLayoutView>())
            view->Show(score, score + kScoreStep, "You", PlayerFlag,
                       [self = Ref<LeaderBoardSystem>(this)] {
                           if (self) self->OnLeaderboardShown();
                       });
        // Written as soon as the climb starts: a score of 20 climbs to 25 and is already 25 here,
        // even if the screen closes midway.
        PlayerPrefs::SetInt(kScoreKey, score + kScoreStep);
    }
    co_await WaitForSeconds(kButtonDelay);
    if (button) {
        button->transform()->SetParent(transform(), true);
        button->gameObject()->SetActive(true);
    }
}

void LeaderBoardSystem::NextButtonOpen() {
    ActivateChild(transform(), 3);
}

void LeaderBoardSystem::MoneySave() {
    // The flag keeps repeated calls on one component from adding the 100 again.
    if (moneyonce) return;
    moneyonce = true;
    PlayerPrefs::SetInt(kTallyKey, PlayerPrefs::GetInt(kTallyKey, 0) + 100);
}

}  // namespace game
