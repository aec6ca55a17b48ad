// M_Tournament: the daily tournament of the menu scene, on the scene object "M_Tournament".
//
// A tournament lasts 24 hours from its begin time; once more than 24 hours have passed the begin
// moves forward by whole days and "TournamentCount" grows by as many, so every tournament starts
// at the time of day of the first one. Results live in the preference store under keys carrying
// the tournament's count c and the match index i (decimal): "TournamentCountAndMatchStatus" c "_" i
// holds 1 (won), -1 (lost) or 0. Three wins pay 1000 coins once; a loss ends the tournament.
//
// The begin time is stored as ISO 8601 local time (see TournamentClock); a stored text that cannot
// be read is logged and a new tournament starts from now with the count advanced by one.
//
// The prize plays the coin burst of the scene object "M_ParticleCoin" (1000 coins after 1 s).
//
// "BattlePlayIsClick" is 1 from a battle start until the menu scene starts again; the match
// stores the battle's result through `SetMatchStatus(CurrentMatchIndex(), ...)`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/i_coin_burst.h"
#include "common/match_status.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "common/static_state.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/tween.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MatchImage;
class UserDataManager;

class M_Tournament : public MonoBehaviour {
public:
    static constexpr int kPrize = 1000;
    static constexpr int kWinsForPrize = 3;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideOffset = 1920.f;

    /// Raised by every refresh: true while a battle can be played.
    static inline Event<bool> TournamentRefresh;
    static inline const bool resetListed_ = StaticState::Add([] { TournamentRefresh.Clear(); });
    /// Raised two frames after the menu starts when the player is back from a battle, for the tab
    /// bar to highlight its tournament tab.
    Event<> OnBackFromBattle;

    Ref<Canvas> CanvasPopup;
    Ref<RectTransform> PopupContainer;
    Ref<Image> PopupBackgroundImage;
    Ref<Canvas> Page_00;
    Ref<RectTransform> PageContainer_00;
    std::vector<Ref<MatchImage>> MatchImages;
    Ref<Text> TournamentPopupTimeSpanText;
    Ref<Text> TournamentTimeSpanText;
    /// Child 0 the battle button, child 1 the "Starts in" countdown.
    Ref<RectTransform> ButtonTournamentBattleRectTransform;
    Ref<Text> ButtonTournamentTimeSpan;
    Ref<Text> TotalMoneyText;
    Ref<game::UserDataManager> UserDataManager;

    /// Local seconds (TournamentClock) of the current tournament's begin.
    int64_t TournamentBeginDateTime = 0;
    bool popupIsOpen = false;
    bool IsOpen = false;
    bool IsTournamentLost = false;

    static M_Tournament* I();

    static int BattlePlayIsClick() { return PlayerPrefs::GetInt("BattlePlayIsClick", -1); }
    static void SetBattlePlayIsClick(int value) { PlayerPrefs::SetInt("BattlePlayIsClick", value); }
    static int CurrentMatchIndex() { return PlayerPrefs::GetInt("CurrentMatchIndex", -1); }
    static int TournamentCount() { return PlayerPrefs::GetInt("TournamentCount", 1); }
    static bool IsTournamentWin();
    std::string TournamentBeginTimeString() const;

    static void SetMatchStatus(int i, MatchStatus status);
    static MatchStatus GetMatchStatus(int i);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

    void Open();
    void Close();
    void OpenPopup();
    void ClosePopup();
    void Refresh();
    void BattlePlay();

    /// The countdown's three figures for a span of `seconds` since the begin.
    static std::string CountdownText(int64_t seconds, const std::string& pattern);

private:
    void ReadBeginTime();
    void StoreBeginTime(int64_t begin);
    void CheckInvitation();
    void ShowBattleButton(bool show);
    void PayPrize();
    void SlidePanel(const Ref<RectTransform>& panel, bool in, const Ref<Canvas>& canvas);
    Routine BackFromBattle();

    static inline SingletonSlot<M_Tournament> II;
    /// The coin burst on the scene object "M_ParticleCoin", when the scene has one.
    static inline SingletonSlot<ICoinBurst> coinBurst_;
    Tween _moneyCount;
};

}  // namespace game
