// MainMenuUIManager: the `MetaScene` menu: four tabs (Base: the city; Map: the level map; Shop;
// Tournament), a sliding settings panel with the vibration and sound toggles, and the start-boost
// panel.
//
// Start boosts: two rewarded videos before the next match. Their values roll like slot counters
// every 0.15 s while a video is available; the value shown when the video is taken is stored for
// the hero under "BrickBuff" (extra bricks) and "FasterBuff" (extra seconds of speed) once the
// video reports it was watched. Either answer spends the boost for this visit. Both keys are 0 at
// every menu start. With no video available the counters stop at "+0" and the buttons do nothing.
//
// Tabs: each click cancels a tab routine still waiting, so what is shown follows the last click.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "meta/menu/settings_toggles.h"
#include "meta/shop/shop_exit.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UserDataManager;

class MainMenuUIManager : public MonoBehaviour, public ShopExit {
public:
    static constexpr float kTabScale = 1.2f;
    static constexpr float kTabSeconds = 0.3f;
    static constexpr float kHighlightY = -37.5f;
    static constexpr float kCountSeconds = 0.15f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kSlideClosedX = -600.f;

    static inline Ref<MainMenuUIManager> Instance;

    Ref<game::UserDataManager> UserDataManager;
    Ref<ButtonBase> ShopButton, MapButton, BaseButton, TournementButton;
    Ref<ButtonBase> ButtonSelected;
    Ref<RectTransform> BGroundRect;
    Ref<Image> Bgcolor;
    Ref<GameObject> MapObject, BaseObject;
    Ref<engine::Animator> Animator;
    SettingsToggles Toggles;
    Ref<ButtonBase> SettingsButton;
    Ref<RectTransform> SlideRectTransform;
    Ref<Canvas> MenuCanvasButtons;
    Ref<GameObject> StartRVPanel;
    Ref<Image> BgRvParent, BgRv;
    Ref<Text> BrickCount, FasterCount;
    Ref<Button> BrickButton, FasterButton;
    Ref<RectTransform> fakePlayPos;

    void Start() override;
    void Update() override;

    void CheckButton(ButtonBase* button);
    void CheckButtonTournement(ButtonBase* button);
    void TurnBackToLastPageBeforeMarket() override;
    void ButtonBrick();
    void ButtonFaster();
    void VibrationClick();
    void SoundClick();

    void ShopTab();
    void MapTab();
    void BaseTab();
    void TournamentTab();

    int SavedLevel() const;
    int brickValue() const { return brickvalue; }
    int fasterValue() const { return faster; }
    bool brickTaken() const { return brick_.taken; }
    bool fasterTaken() const { return faster_.taken; }
    bool isSettingsOpen() const { return settingsOpen_; }

    /// The brick counter's shown value after its running sum reached `sum`: 5, 10, ... 50.
    static int BrickValue(int sum) { return sum % 10 * 5 + 5; }
    /// The speed counter's next value from `faster` after adding `step`: 1 to 30.
    static int NextFaster(int faster, int step) { return (faster + step) % 30 + 1; }

private:
    struct Boost {
        const char* routine;
        const char* placement;
        const char* key;
        bool taken = false;
    };

    void Initialize();
    void HighlightTournamentTab();
    void StartRV();
    void ToggleSettings();
    void Highlight(ButtonBase* button);
    void CrossFade(const char* state);
    void CloseShop();
    void CloseTournament();
    void ShowBase(bool base);
    void StartTab(Routine routine);
    void SetSortingOverride(bool on);
    Routine ShopTabRoutine();
    Routine TournamentTabRoutine();
    Routine EnableAnimator();
    Routine CountBrick();
    Routine CountFaster();
    void TakeBoost(bool brick);
    void OnBoostVideo(bool brick, bool watched);
    void OnVideoLoaded();
    void RestartCounter(bool brick);
    Boost& BoostOf(bool brick) { return brick ? brick_ : faster_; }
    Button* ButtonOf(bool brick) const;
    /// Stops the counter, marks the button spent or waiting and shows "+0" when `zero`.
    void StopCounter(bool brick, bool zero);

    bool settingsOpen_ = false;
    int brickvalue = 0;
    int faster = 0;
    Boost brick_{"CountBrick", "RV_StartMoreBricks", "BrickBuff"};
    Boost faster_{"CountFaster", "RV_StartFaster", "FasterBuff"};
    Coroutine tabRoutine_;
};

}  // namespace game
