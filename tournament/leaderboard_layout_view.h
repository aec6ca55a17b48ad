// LeaderboardLayoutView: builds the leaderboard's rows and runs the player's climb: the player's
// row swells, the rows above scroll down past it rank by rank while the score counts up, the rows
// at and below the new rank shift down one place, the row settles and the new rank is stored.
// Sends "show_leaderboard" before the rows are built and "hide_leaderboard" when the showing ends.
//
// Fixed waits are real time; row moves advance by scaled frame time. A showing cut short by the
// view's destruction (the scene left through the continue button) still stores its drawn rank and
// sends its hide event, so every showing reports both events and "new_rank" is the stored rank.
// Authored values are guarded: fewer than two rows count as two, and the player's row index is
// kept inside the column.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "tournament/calculation_easing.h"
#include "tournament/flag_pool.h"
#include "tournament/leaderboard_data.h"
#include "tournament/leaderboard_player_slot.h"
#include "tournament/pseudo_pool.h"

namespace game {

class LeaderboardLayoutView : public MonoBehaviour {
public:
    static constexpr const char* kRankKey = "LeaderboardPlayerRank";
    static constexpr int kStepWaitMs = 300;
    static constexpr int kTopRankWaitMs = 1500;
    static constexpr float kDisposeSeconds = 0.25f;

    Ref<RectTransform> m_SlotParent;
    /// The row template; its root carries a LeaderboardPlayerSlot.
    const engine::Prefab* m_SlotPrefab = nullptr;
    LeaderboardData m_LeaderboardData;
    LeaderboardAnimationData m_LeaderboardAnimationData;
    PseudoPool m_PseudoPool;
    FlagPool m_FlagPool;
    /// The publisher kit's flag display setting.
    bool showFlagIcons = true;

    std::vector<Ref<LeaderboardPlayerSlot>> m_Slots;
    Ref<LeaderboardPlayerSlot> m_PlayerSlot;
    int m_PlayerRank = 0;
    int previousRank = -1;
    int newRank = -1;

    /// Starts the showing; `onComplete` runs when it has reached its end.
    void Show(int previousScore, int newScore, const std::string& playerName,
              const std::string& playerFlag, std::function<void()> onComplete);
    Routine ShowAsync(int previousScore, int newScore, std::string playerName,
                      std::string playerFlag, std::function<void()> onComplete);
    Routine FillLayout(int previousScore, int newScore, std::string playerName,
                       std::string playerFlag);
    Routine LaunchAnimation(int previousScore, int newScore);
    Routine ProcessSlotsAndScoreIncrease(int currentScore, int finalScore,
                                         CalculationEasing::Ease ease, int rankStep,
                                         float duration);
    Routine MoveLastSlots(int newPlayerRank);

    /// The climb: the player's level decides the range; the score has no say.
    int GetRankEarned(int newScore) const;
    int GetNextRank(int newScore) const;

    void CreateSlots(int previousScore, const std::string& playerName,
                     const std::string& playerFlag);
    void InitNonPlayerSlot(LeaderboardPlayerSlot& slot, Vector2 position, int rank);
    void SwitchLastSlotIndex();
    void RefreshPlayerRank(int newPlayerRank);
    void FocusOnSlotIndex(int indexDelta);
    void Hide();
    /// Shrinks the view away over 0.25 s and clears every row and both ranks.
    void Dispose();
    Vector2 m_ParentSlotSizeDelta() const;
    void SetParentSlotSizeDelta(Vector2 size);
    void SendShowLeaderboardEvent() const { SendEvent("show_leaderboard"); }
    void SendHideLeaderboardEvent() const { SendEvent("hide_leaderboard"); }
    void SendEvent(const std::string& eventName) const;

    void OnDestroy() override;

private:
    int SlotCount() const;
    int PlayerSlotIndex() const;
    void InitSlot(LeaderboardPlayerSlot& slot, Vector2 position, int rank, bool isPlayer,
                  const std::string& name, const std::string& flag, int score);
    Routine MoveRowsDown(float seconds);
    void LiftPlayerSlot();
    void StoreRank();

    bool rankPending_ = false;
    bool showing_ = false;
};

}  // namespace game
