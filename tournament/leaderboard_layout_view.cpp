/*
 * Builds a column of leaderboard rows around the player's stored rank and animates the climb to a
 * better one. `Show` starts the `ShowAsync` routine, which fixes both ranks, sends the show event
 * and awaits `FillLayout`; that creates the rows and, unless the player is already first, runs
 * `LaunchAnimation`. The player's row is held apart in `m_PlayerSlot`, while `m_Slots` keeps the
 * others in rank order, best first, and recycles them as they scroll. `rankPending_` and
 * `showing_` let the normal end and `OnDestroy` share the closing work without doing it twice.
 */
#include "tournament/leaderboard_layout_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "shell/analytics_storage_helper.h"
#include "shell/kestrane.h"
#include "shell/user_data_manager.h"
#include "tournament/randomize_flag.h"
#include "tournament/randomize_pseudo.h"

namespace game {
namespace {

constexpr int kHighLevel = 300;
// Far beyond any rank a player reaches, and far enough below the int limit for the rows around
// it: an edited stored rank is held to 1..kLowestRank.
constexpr int kLowestRank = 1'000'000'000;

// Without a user data manager the level counts as 1, which gives climbs from the long early range.
int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

}  // namespace

int LeaderboardLayoutView::SlotCount() const {
    return std::max(m_LeaderboardData.slotCount, 2);
}

int LeaderboardLayoutView::PlayerSlotIndex() const {
    return std::clamp(m_LeaderboardData.playerSlotIndex, 0, SlotCount() - 1);
}

// `ShowAsync` activates the object again, so it also works when started directly.
void LeaderboardLayoutView::Show(int previousScore, int newScore, const std::string& playerName,
                                 const std::string& playerFlag, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    StartCoroutine(
        ShowAsync(previousScore, newScore, playerName, playerFlag, std::move(onComplete)));
}

// The strings and the callback are taken by value because the routine goes on after the caller's
// arguments may be gone.
Routine LeaderboardLayoutView::ShowAsync(int previousScore, int newScore, std::string playerName,
                                         std::string playerFlag, std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    if (m_LeaderboardData.slotCount < 2)
        Debug::LogWarning("Leaderboard: slotCount below 2, showing two rows");
    m_PlayerRank = previousRank = std::clamp(
        PlayerPrefs::GetInt(kRankKey, m_LeaderboardData.LeaderboardRankData.playerStartRank), 1,
        kLowestRank);
    // Both ranks must be set before the show event, which reports them. `m_PlayerRank` keeps the
    // starting rank throughout the showing.
    newRank = GetNextRank(newScore);
    rankPending_ = true;
    showing_ = true;
    SendShowLeaderboardEvent();
    co_await FillLayout(previousScore, newScore, std::move(playerName), std::move(playerFlag));
    // After a climb the rank is already stored and this does nothing; it matters on the path where
    // the player starts at rank 1 and no climb runs.
    StoreRank();
    // Cleared before `Hide`, so a later `OnDestroy` does not send a second hide event.
    showing_ = false;
    Hide();
    if (onComplete) onComplete();
}

int LeaderboardLayoutView::GetRankEarned(int /*newScore*/) const {
    const int level = SavedLevel();
    if (level > kHighLevel) return Random::Range(10, 99);
    const int r = Random::Range(-1, 1);
    // The further below level 300, the longer the climb. At level 100 the first factor is 200 / 10
    // * 0.5 = 10, plus r; near level 300 it would fall to 0, so it is held to at least 3.
    const auto a = static_cast<int>(
        std::ceil(static_cast<float>(kHighLevel - level) / 10.f * 0.5f + static_cast<float>(r)));
    return std::max(a, 3) * Random::Range(10, 24);
}

// A climb that would pass the top ends at rank 1: from rank 50 with 60 earned, 50 - 60 = -10
// becomes 1.
int LeaderboardLayoutView::GetNextRank(int newScore) const {
    const int next = m_PlayerRank - GetRankEarned(newScore);
    return next < 2 ? 1 : next;
}

Routine LeaderboardLayoutView::FillLayout(int previousScore, int newScore, std::string playerName,
                                          std::string playerFlag) {
    CreateSlots(previousScore, playerName, playerFlag);
    // The column is shifted while the player's row is still its child. Once lifted out, that row
    // would no longer follow.
    FocusOnSlotIndex(m_PlayerRank < PlayerSlotIndex() ? 2 : 1);
    if (m_PlayerRank >= 2 && m_PlayerSlot) {
        LiftPlayerSlot();
        co_await LaunchAnimation(previousScore, newScore);
    } else {
        // At rank 1 there is nothing to climb, so the rows are just shown for 1.5 s.
        co_await WaitForSecondsRealtime(kTopRankWaitMs / 1000.f);
    }
}

// Moves the player's row out of the column to draw over it, keeping its place on screen.
void LeaderboardLayoutView::LiftPlayerSlot() {
    auto* row = dynamic_cast<RectTransform*>(m_PlayerSlot->transform());
    if (row == nullptr) return;
    row->SetParentInPlace(transform());
    row->SetAsLastSibling();
}

void LeaderboardLayoutView::CreateSlots(int previousScore, const std::string& playerName,
                                        const std::string& playerFlag) {
    if (!m_SlotParent || m_SlotPrefab == nullptr) return;
    // Places the player at the configured row: for rank 50 and row index 3 the column starts at
    // 47, and i = 3 gives 50. A rank smaller than the index starts the column at the player's own
    // row.
    const int first =
        m_PlayerRank < PlayerSlotIndex() ? m_PlayerRank : m_PlayerRank - PlayerSlotIndex();
    for (int i = 0; i < SlotCount(); ++i) {
        GameObject* row = Instantiate(*m_SlotPrefab, m_SlotParent.Get());
        auto* slot = row != nullptr ? row->GetComponent<LeaderboardPlayerSlot>() : nullptr;
        // A row that could not be made is skipped and takes up no height.
        if (slot == nullptr) continue;
        const Vector2 size = m_SlotParent->sizeDelta();
        // The column's height serves as the running offset. Starting from 0 with rows 100 high and
        // a margin of 10, the rows land at y = 0, -110, -220.
        const Vector2 at{0.f, -size.y};
        const int rank = first + i;
        if (rank == m_PlayerRank) {
            InitSlot(*slot, at, rank, true, playerName, playerFlag, previousScore);
            // Kept out of `m_Slots`, so the scrolling and recycling below leave the player's row
            // alone.
            m_PlayerSlot = slot;
        } else {
            InitNonPlayerSlot(*slot, at, rank);
            m_Slots.emplace_back(slot);
        }
        m_SlotParent->SetSizeDelta({size.x, size.y + slot->Height() + m_LeaderboardData.margin});
    }
}

void LeaderboardLayoutView::InitSlot(LeaderboardPlayerSlot& slot, Vector2 position, int rank,
                                     bool isPlayer, const std::string& name,
                                     const std::string& flag, int score) {
    slot.Initialize(position, rank, name, flag,
                    m_LeaderboardData.LeaderboardRankData.GetBackgroundColorsByRank(rank, isPlayer),
                    m_LeaderboardData.GetMedalByRank(rank), isPlayer, score, showFlagIcons);
}

// The score of 0 is never seen, since `isPlayer` is also what makes a row show its score.
void LeaderboardLayoutView::InitNonPlayerSlot(LeaderboardPlayerSlot& slot, Vector2 position,
                                              int rank) {
    InitSlot(slot, position, rank, false, RandomizePseudo::GetRandomPseudo(&m_PseudoPool, 1, -1),
             RandomizeFlag::GetRandomFlagSprite(&m_FlagPool), 0);
}

// Moves the whole column down by `indexDelta` rows, measured on the first non-player row: height
// 100, margin 10 and a delta of 1 give y = -110. With no such row the column stays put.
void LeaderboardLayoutView::FocusOnSlotIndex(int indexDelta) {
    if (!m_SlotParent || m_Slots.empty() || !m_Slots.front()) return;
    const Vector2 at = m_SlotParent->anchoredPosition();
    const float row = m_Slots.front()->Height() + m_LeaderboardData.margin;
    m_SlotParent->SetAnchoredPosition({at.x, -row * static_cast<float>(indexDelta)});
}

// The order matters: the scroll ends with the row of the new rank lying under the player's row,
// `MoveLastSlots` then clears that place, and only after the player's row has shrunk back does it
// take the new rank.
Routine LeaderboardLayoutView::LaunchAnimation(int previousScore, int newScore) {
    const LeaderboardAnimationData& timing = m_LeaderboardAnimationData;
    const int rankStep = m_PlayerRank - newRank;
    const float up = timing.playerUpScaleFactor;
    if (m_PlayerSlot) co_await m_PlayerSlot->Scale({up, up, up}, timing.playerUpScaleDuration);
    co_await ProcessSlotsAndScoreIncrease(
        previousScore, newScore, CalculationEasing::Ease::EaseOutQuad, rankStep, timing.duration);
    co_await WaitForSecondsRealtime(kStepWaitMs / 1000.f);
    co_await MoveLastSlots(newRank);
    if (m_PlayerSlot) co_await m_PlayerSlot->Scale({1, 1, 1}, timing.playerDownScaleDuration);
    co_await WaitForSecondsRealtime(kStepWaitMs / 1000.f);
    RefreshPlayerRank(newRank);
    co_await WaitForSecondsRealtime(static_cast<float>(timing.WaitingTimeInMilliSeconds()) /
                                    1000.f);
}

Routine LeaderboardLayoutView::ProcessSlotsAndScoreIncrease(int currentScore, int finalScore,
                                                            CalculationEasing::Ease ease,
                                                            int rankStep, float duration) {
    const CalculationEasing::Function curve = CalculationEasing::GetEasingFunction(ease);
    double elapsed = 0.0;
    double planned = 0.0;
    for (int i = 0; i < rankStep; ++i) {
        // The score follows the curve, not the step count: from 100 to 105, halfway through the
        // steps the weight is 0.75 and 103.75 shows as 104. As i stays below `rankStep`, the exact
        // final score is set after the loop.
        const float weight = curve(0.f, 1.f, static_cast<float>(i) / static_cast<float>(rankStep));
        const float shown = static_cast<float>(currentScore) +
                            static_cast<float>(finalScore - currentScore) * weight;
        if (m_PlayerSlot) m_PlayerSlot->UpdateScore(static_cast<int>(std::lround(shown)));
        // Each step takes a share of the time left that grows as fewer steps remain, so the scroll
        // slows towards its end. With 20 steps and 4 s, the first lasts 4 / 20^1.3, about 0.08 s;
        // the last divides by 1 and gets all that is left.
        const double step = (duration - elapsed) / std::pow(rankStep - i, 1.3);
        planned += step;
        // `elapsed` is measured real time and `planned` the sum of the step lengths. When frames
        // take longer than planned, the rows jump one place without waiting until the plan has
        // caught up.
        if (elapsed <= planned) {
            const double began = Time::realtimeSinceStartupAsDouble();
            co_await MoveRowsDown(static_cast<float>(step));
            elapsed += Time::realtimeSinceStartupAsDouble() - began;
        } else {
            for (const Ref<LeaderboardPlayerSlot>& slot : m_Slots)
                if (slot) slot->MoveSlotDown(m_LeaderboardData.margin);
        }
        // Runs after either kind of move, so each step also brings in the next better rank at the
        // top.
        SwitchLastSlotIndex();
    }
    if (m_PlayerSlot) m_PlayerSlot->UpdateScore(finalScore);
}

// Every row down one place together, each by its height plus the margin.
Routine LeaderboardLayoutView::MoveRowsDown(float seconds) {
    std::vector<Vector2> from;
    std::vector<Vector2> to;
    for (const Ref<LeaderboardPlayerSlot>& slot : m_Slots) {
        // A row that is gone still gets an entry, which keeps `from` and `to` aligned with
        // `m_Slots` by index.
        const Vector2 at = slot ? slot->AnchoredPosition() : Vector2{};
        const float drop = slot ? slot->Height() + m_LeaderboardData.margin : 0.f;
        from.push_back(at);
        to.push_back({at.x, at.y - drop});
    }
    auto place = [&](float k) {
        for (size_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i]) m_Slots[i]->SetAnchoredPosition(from[i] + (to[i] - from[i]) * k);
    };
    for (float t = 0.f; t < seconds; t += Time::deltaTime()) {
        place(t / seconds);
        co_await NextFrame();
    }
    // Lands exactly on the target, so no error builds up over many steps; with `seconds` at 0 or
    // below this is the whole move.
    place(1.f);
}

// With a single row in the list the bottom row is the top one: it is recycled in place.
void LeaderboardLayoutView::SwitchLastSlotIndex() {
    if (m_Slots.empty() || !m_Slots.back() || !m_Slots.front()) return;
    LeaderboardPlayerSlot* top = m_Slots.front().Get();
    // Nothing ranks above 1, so from here on the rows slide down without a new one on top.
    if (top->Rank() < 2) return;
    Ref<LeaderboardPlayerSlot> bottom = m_Slots.back();
    const Vector2 at = top->AnchoredPosition();
    // The bottom row gets a new name and flag and goes one place above the top one: above rank 27
    // it becomes rank 26.
    InitNonPlayerSlot(*bottom, {at.x, at.y + top->Height() + m_LeaderboardData.margin},
                      top->Rank() - 1);
    m_Slots.pop_back();
    // Moving it to the front keeps `m_Slots` in rank order, which the uses of `front` and `back`
    // rely on.
    m_Slots.insert(m_Slots.begin(), bottom);
}

// Opens the player's place: for new rank 30 the row showing 30 moves down and becomes 31, 31
// becomes 32, and 29 stays. The last row is then recycled to the top.
Routine LeaderboardLayoutView::MoveLastSlots(int newPlayerRank) {
    const LeaderboardRankData& ranks = m_LeaderboardData.LeaderboardRankData;
    for (const Ref<LeaderboardPlayerSlot>& slot : m_Slots) {
        if (!slot || slot->Rank() < newPlayerRank) continue;
        const int rank = slot->Rank() + 1;
        slot->MoveSlotDown(m_LeaderboardData.margin);
        slot->Refresh(rank, ranks.GetBackgroundColorsByRank(rank, false),
                      m_LeaderboardData.GetMedalByRank(rank));
    }
    co_await NextFrame();
    SwitchLastSlotIndex();
}

void LeaderboardLayoutView::RefreshPlayerRank(int newPlayerRank) {
    if (m_PlayerSlot) {
        m_PlayerSlot->Refresh(
            newPlayerRank,
            m_LeaderboardData.LeaderboardRankData.GetBackgroundColorsByRank(newPlayerRank, true),
            m_LeaderboardData.GetMedalByRank(newPlayerRank));
        m_PlayerSlot->OnValidation();
    }
    // Stored before the closing wait, so leaving during that wait loses nothing.
    StoreRank();
}

// Writes once per showing: `ShowAsync` sets the flag and the first call clears it.
void LeaderboardLayoutView::StoreRank() {
    if (!rankPending_) return;
    rankPending_ = false;
    PlayerPrefs::SetInt(kRankKey, newRank);
}

void LeaderboardLayoutView::Dispose() {
    TransformTweens::Scale(transform(), 0.f, kDisposeSeconds);
    // Needs the first row for its height, so it runs before the rows are destroyed and the list
    // cleared.
    FocusOnSlotIndex(m_PlayerRank >= PlayerSlotIndex() ? 1 : 0);
    for (const Ref<LeaderboardPlayerSlot>& slot : m_Slots)
        if (slot) Destroy(slot->gameObject());
    if (m_PlayerSlot) Destroy(m_PlayerSlot->gameObject());
    m_Slots.clear();
    previousRank = newRank = -1;
}

Vector2 LeaderboardLayoutView::m_ParentSlotSizeDelta() const {
    return m_SlotParent ? m_SlotParent->sizeDelta() : Vector2{};
}

void LeaderboardLayoutView::SetParentSlotSizeDelta(Vector2 size) {
    if (m_SlotParent) m_SlotParent->SetSizeDelta(size);
}

void LeaderboardLayoutView::Hide() {
    SendHideLeaderboardEvent();
}

void LeaderboardLayoutView::OnDestroy() {
    // Still set only when the showing was cut short; a finished one has already stored its rank
    // and sent its event.
    if (!showing_) return;
    showing_ = false;
    StoreRank();
    Hide();
}

// Reads the rank fields as they are at the call, so it belongs after `ShowAsync` has set them and
// before `Dispose` resets them to -1.
void LeaderboardLayoutView::SendEvent(const std::string& eventName) const {
    const Json properties = {
        {"level_number", AnalyticsStorageHelper::GetLevel()},
        {"game_count", std::to_string(AnalyticsStorageHelper::GetGameCount())},
        {"previous_rank", previousRank},
        {"new_rank", newRank},
    };
    Kestrane::TrackCustomEvent(eventName, properties, "custom");
}

}  // namespace game
