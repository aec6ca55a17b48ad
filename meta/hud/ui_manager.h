// UIManager: the `Game` scene's screen controller. Once the level has spawned it binds its
// buttons, runs the matchmaking reveal, binds the standings rows and kicks the match off; the
// match's three ends start its end screens (`GameOver`, `WinGame`, `ITimeIsUp`). It also owns the
// near-miss pop-up, the defeat banner, the tutorial overlay and the sound and haptics toggles.
//
// Every field but the first four is scene data. All waits are scaled game seconds.
//
//   Exit buttons                 on click
//   RestartButton (in match)     back to the menu ("FS_Restart"); nothing once an end has begun
//   RetryButton (lose screen)    back to the menu ("FS_FailRetry")
//   TımeIsUpRetryButton          back to the menu ("FS_TimeIsUpRetry")
//   TımeIsUpWinButton            the level-end reward chain (`WinGame`), saved level unchanged
//   NextButton (WinUI)           `Game` below level 3, the menu otherwise ("FS_OnWin")
//
// Every button that leaves a screen that stopped time restores the normal speed first.
#pragma once

#include <array>

#include "common/i_match_screens.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/menu/settings_toggles.h"
#include "shell/button_base.h"

namespace engine {
struct Prefab;
}

namespace game {

class GameManager;
class GameTimer;
class LeaderBoardSystem;
class Level;
class UserDataManager;

class UIManager : public MonoBehaviour, public IMatchScreens {
public:
    static constexpr int kRows = 5;
    static constexpr float kTutorialSeconds = 4.f;
    static constexpr float kEndScreenDelay = 1.f;
    static constexpr float kBannerOutX = -333.f;
    static constexpr float kBannerHomeX = 145.f;
    static constexpr float kBannerSlideSeconds = 0.25f;
    static constexpr float kBannerHoldSeconds = 2.f;
    static constexpr float kSlideClosedX = -600.f;
    static constexpr float kSlideSeconds = 0.3f;

    static inline SingletonSlot<UIManager> singleton;

    Ref<game::GameManager> GameManager;
    Ref<game::UserDataManager> UserDataManager;
    Ref<game::Level> Level;
    Ref<game::LeaderBoardSystem> LeaderBoardSystem;
    Ref<GameObject> EndCardItemSelection;
    Ref<GameObject> InGameUI;
    Ref<GameObject> StartUI;
    Ref<GameObject> Tuts;
    Ref<GameObject> LooseUI;
    Ref<GameObject> TimeIsUpUI;
    Ref<GameObject> WinUI;
    Ref<ButtonBase> RestartButton;
    Ref<ButtonBase> RetryButton;
    Ref<ButtonBase> TımeIsUpRetryButton;
    Ref<ButtonBase> TımeIsUpWinButton;
    Ref<ButtonBase> NextButton;
    Ref<ButtonBase> SettingsButton;
    Ref<RectTransform> SlideRectTransform;
    bool isSettingsOpen = false;
    Ref<ButtonBase> VibrationButton;
    Ref<ButtonBase> SoundButton;
    Ref<GameObject> VibrationImage_Open;
    Ref<GameObject> VibrationImage_Closed;
    Ref<GameObject> SoundImage_Open;
    Ref<GameObject> SoundImage_Closed;
    Ref<GameObject> HomeImage;
    Ref<GameObject> RestartImage;
    Ref<Text> HeroTmp;
    Ref<Text> HeroLvl;
    std::array<Ref<Text>, kRows> PlayerTmps;
    std::array<Ref<Text>, kRows> PlayerLvls;
    Ref<Text> TimePassedOnDeathTMP;
    /// The near-miss pop-up's template; its instances come from the effect pool.
    const engine::Prefab* NearMissTMP = nullptr;
    Ref<Text> DefatedPopUpTmp;
    Tween DefatedPopUpTmptween;
    Ref<game::GameTimer> GameTimer;

    void Awake() override { singleton = this; }
    void Start() override;
    /// A scene left while the time-up screen holds time still gets its normal speed back.
    void OnDestroy() override;

    Routine Initialize();
    void KickOff();
    void InitializePlayers();
    Routine GameOver();
    Routine WinGame();
    Routine ITimeIsUp();
    void PopNearMiss(Vector3 pos) override;
    /// Fades, raises and grows a spawned pop-up, then returns it to the pool.
    static void PopupAnim(GameObject* obj);
    void PlayDefeatedTweenPopUp();
    void InitializeSettings();
    void VibrationClick();
    void SoundClick();
    Routine IStartTutorial();

    void ShowGameOver() override { StartCoroutine(GameOver()); }
    void ShowWinGame() override { StartCoroutine(WinGame()); }
    void ShowTimeIsUp() override { StartCoroutine(ITimeIsUp()); }
    void StoreTournamentResult(bool won) override;
    void ShowInGameHud(bool show) override {
        if (InGameUI) InGameUI->SetActive(show);
    }
    float TimePassed() const override;
    void ShowDefeated(const std::string& text) override {
        if (DefatedPopUpTmp) DefatedPopUpTmp->SetText(text);
        PlayDefeatedTweenPopUp();
    }

private:
    void TakeLevel();
    void BindButtons();
    void ToggleSettings();
    void ShowSettingIcons();
    /// The settings buttons and looks, for the toggles shared with the menu.
    SettingsToggles Toggles() const;
    /// Normal speed, the button switched off, then back to the menu scene.
    void LeaveToMenu(ButtonBase* button, const char* placement);
    void OnRestart();
    void OnRetry();
    void OnTimeIsUpRetry();
    void OnTimeIsUpWin();
    void OnNext();
    void RestoreSpeed();

    bool holdsStoppedTime_ = false;
};

}  // namespace game
