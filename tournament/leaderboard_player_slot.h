// LeaderboardPlayerSlot: one row of the ranking leaderboard: rank ("#" and the number), flag,
// name, the player's score and outline, background colours by rank and a medal for top ranks.
// Reads and writes of a destroyed row are ignored, since the scene can go while a showing runs.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tournament/leaderboard_data.h"

namespace game {

class LeaderboardPlayerSlot : public MonoBehaviour {
public:
    Ref<Text> m_RankTxt;
    Ref<Image> m_FlagIcon;
    Ref<Text> m_PlayerName;
    Ref<Text> m_Score;
    Ref<Image> m_Background;
    Ref<Image> m_RankBackground;
    Ref<GameObject> m_Outline;
    Ref<Image> m_Medal;
    std::vector<Ref<GameObject>> m_FXValidation;
    int m_Rank = 0;

    float Height();
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);
    int Rank() const { return m_Rank; }
    void SetRank(int rank);

    void Initialize(Vector2 anchoredPosition, int rank, const std::string& name,
                    const std::string& flag, const LeaderboardBackgroundColors& colors,
                    const std::string& medal, bool showScore, int score, bool showFlag);
    void Refresh(int rank, const LeaderboardBackgroundColors& colors, const std::string& medal);
    void SetMedal(const std::string& medal);
    void MoveSlotDown(float margin);
    /// Per-frame moves over scaled frame time; the target is set exactly at the end.
    Routine MoveAnchoredPosition(Vector2 target, float duration);
    Routine Scale(Vector3 target, float duration);
    void UpdateScore(int score);
    void OnValidation();
    /// Sets the rank; with `animate`, the shown number first counts to it over `duration`.
    Routine ChangeRank(int rank, bool animate, float duration);

private:
    RectTransform* Rect();
    void SetColors(const LeaderboardBackgroundColors& colors);
    static Routine Move(Ref<LeaderboardPlayerSlot> row, Vector2 target, float duration);
    static Routine Grow(Ref<LeaderboardPlayerSlot> row, Vector3 target, float duration);
    static Routine CountRank(Ref<LeaderboardPlayerSlot> row, int rank, float duration);

    Ref<RectTransform> m_RectTransform;
};

}  // namespace game
