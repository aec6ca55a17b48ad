// LeaderBoardSystem: the level-end screen's ranking leaderboard: opens the view with the player's
// score raised by 5 and shows the continue button 3 s (game time) later, while the climb runs on.
// Opening happens once per component: a second `LeaderBoardOpen` does nothing. In the `Ranking`
// cohort a press opens it when nothing else has, except while the reward-card screen is up.
#pragma once

#include <string>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class LeaderBoardSystem : public MonoBehaviour {
public:
    static constexpr const char* kScoreKey = "PreviousPlayerScore";
    static constexpr const char* kTallyKey = "MoneyAmountTalvo";
    static constexpr int kScoreStep = 5;
    static constexpr float kButtonDelay = 3.f;
    static constexpr float kFadeSeconds = 0.5f;

    static inline SingletonSlot<LeaderBoardSystem> singleton;

    Ref<GameObject> LeaderBoard;
    bool once = false;
    bool moneyonce = false;
    Ref<Text> RewardText;
    Ref<Button> button;
    Ref<Text> TaptoContinue;
    std::string PlayerFlag;
    /// The reward-card screen; presses do not open the leaderboard while it is up.
    Ref<GameObject> RewardCardScreen;

    void Start() override;
    void Update() override;
    Routine LeaderBoardOpen();
    void NextButtonOpen();
    void MoneySave();
    void OnLeaderboardShown() {}
};

}  // namespace game
