/*
 * Drives one leaderboard row: its texts, colours, medal, position and scale. `Initialize` fills
 * the whole row and is used again when a row is recycled, while `Refresh` changes only what
 * depends on the rank. Widgets that are not set are skipped. The timed moves are routines that
 * advance by scaled frame time and stop quietly when the row is destroyed.
 */
#include "tournament/leaderboard_player_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

// Looked up on first use and then kept. It is null when the transform is no `RectTransform`;
// height and position then read as zero and setting the position does nothing.
RectTransform* LeaderboardPlayerSlot::Rect() {
    if (!m_RectTransform) m_RectTransform = dynamic_cast<RectTransform*>(transform());
    return m_RectTransform.Get();
}

float LeaderboardPlayerSlot::Height() {
    RectTransform* rect = Rect();
    return rect != nullptr ? rect->rect().height : 0.f;
}

Vector2 LeaderboardPlayerSlot::AnchoredPosition() {
    RectTransform* rect = Rect();
    return rect != nullptr ? rect->anchoredPosition() : Vector2{};
}

void LeaderboardPlayerSlot::SetAnchoredPosition(Vector2 position) {
    if (RectTransform* rect = Rect()) rect->SetAnchoredPosition(position);
}

void LeaderboardPlayerSlot::SetRank(int rank) {
    m_Rank = rank;
    if (m_RankTxt) m_RankTxt->SetText("#" + std::to_string(rank));
}

void LeaderboardPlayerSlot::SetColors(const LeaderboardBackgroundColors& colors) {
    if (m_Background) m_Background->color = colors.backgroundColor;
    if (m_RankBackground) m_RankBackground->color = colors.rankBackgroundColor;
}

// Must set every visible part, since a recycled row still carries its former name, flag and medal.
// `showScore` also switches the outline, which marks the player's row.
void LeaderboardPlayerSlot::Initialize(Vector2 anchoredPosition, int rank, const std::string& name,
                                       const std::string& flag,
                                       const LeaderboardBackgroundColors& colors,
                                       const std::string& medal, bool showScore, int score,
                                       bool showFlag) {
    SetAnchoredPosition(anchoredPosition);
    SetRank(rank);
    if (m_FlagIcon) {
        m_FlagIcon->sprite = flag;
        m_FlagIcon->gameObject()->SetActive(showFlag);
    }
    if (m_PlayerName) m_PlayerName->SetText(name);
    SetColors(colors);
    UpdateScore(score);
    if (m_Score) m_Score->gameObject()->SetActive(showScore);
    if (m_Outline) m_Outline->SetActive(showScore);
    SetMedal(medal);
    // Switches off the effects that `OnValidation` turns on.
    for (const Ref<GameObject>& fx : m_FXValidation)
        if (fx) fx->SetActive(false);
}

// Name, flag, score and position stay, so the row remains the same player at another rank.
void LeaderboardPlayerSlot::Refresh(int rank, const LeaderboardBackgroundColors& colors,
                                    const std::string& medal) {
    SetRank(rank);
    SetColors(colors);
    SetMedal(medal);
}

void LeaderboardPlayerSlot::SetMedal(const std::string& medal) {
    if (!m_Medal) return;
    m_Medal->sprite = medal;
    // An empty name, given for ranks without a medal, hides the icon.
    m_Medal->gameObject()->SetActive(!medal.empty());
}

void LeaderboardPlayerSlot::MoveSlotDown(float margin) {
    const Vector2 at = AnchoredPosition();
    // Down is negative y: from -110 with height 100 and margin 10 the row goes to -220.
    SetAnchoredPosition({at.x, at.y - (Height() + margin)});
}

// The moves hold the row by a Ref: it may be destroyed while they run.
Routine LeaderboardPlayerSlot::MoveAnchoredPosition(Vector2 target, float duration) {
    return Move(Ref<LeaderboardPlayerSlot>(this), target, duration);
}

Routine LeaderboardPlayerSlot::Scale(Vector3 target, float duration) {
    return Grow(Ref<LeaderboardPlayerSlot>(this), target, duration);
}

Routine LeaderboardPlayerSlot::Move(Ref<LeaderboardPlayerSlot> row, Vector2 target,
                                    float duration) {
    // The start is read once, so each frame interpolates from the same point and not from the last
    // position.
    const Vector2 start = row ? row->AnchoredPosition() : Vector2{};
    for (float t = 0.f; t < duration && row; t += Time::deltaTime()) {
        row->SetAnchoredPosition(start + (target - start) * (t / duration));
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so the target is set here; a duration of 0 goes
    // straight to it.
    if (row) row->SetAnchoredPosition(target);
}

Routine LeaderboardPlayerSlot::Grow(Ref<LeaderboardPlayerSlot> row, Vector3 target,
                                    float duration) {
    // A row already gone gets a placeholder scale that is never applied, as the loop and the last
    // line both test `row`.
    const Vector3 start = row ? row->transform()->localScale() : Vector3{1, 1, 1};
    for (float t = 0.f; t < duration && row; t += Time::deltaTime()) {
        row->transform()->SetLocalScale(start + (target - start) * (t / duration));
        co_await NextFrame();
    }
    if (row) row->transform()->SetLocalScale(target);
}

Routine LeaderboardPlayerSlot::ChangeRank(int rank, bool animate, float duration) {
    // Without animation the rank is set at once and does not depend on the routine being run; the
    // routine then only repeats it with a duration of 0.
    if (!animate) SetRank(rank);
    return CountRank(Ref<LeaderboardPlayerSlot>(this), rank, animate ? duration : 0.f);
}

Routine LeaderboardPlayerSlot::CountRank(Ref<LeaderboardPlayerSlot> row, int rank, float duration) {
    const int start = row ? row->Rank() : rank;
    for (float t = 0.f; t < duration && row; t += Time::deltaTime()) {
        const float shown = static_cast<float>(start) +
                            static_cast<float>(rank - start) * std::clamp(t / duration, 0.f, 1.f);
        // Only the text counts: from 50 to 30 it shows #40 halfway, while `Rank` keeps returning
        // 50 until `SetRank` at the end.
        if (row->m_RankTxt) row->m_RankTxt->SetText("#" + std::to_string(std::lround(shown)));
        co_await NextFrame();
    }
    if (row) row->SetRank(rank);
}

// Changes the text alone; the row keeps no score of its own.
void LeaderboardPlayerSlot::UpdateScore(int score) {
    if (m_Score) m_Score->SetText(std::to_string(score));
}

void LeaderboardPlayerSlot::OnValidation() {
    for (const Ref<GameObject>& fx : m_FXValidation)
        if (fx) fx->SetActive(true);
}

}  // namespace game
