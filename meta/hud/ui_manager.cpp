/*
 * Takes a match from the loaded level to its end screens and out of the scene. Start waits for the
 * installer's event, TakeLevel stores the level, and Initialize hands over to the matchmaking
 * overlay, whose callback binds the standings rows and then kicks off. GameOver, WinGame and
 * ITimeIsUp each run as a routine when the match ends, and the buttons on their screens leave
 * through LeaveToMenu or GoTo. The time-up screen stops the game's time, so `holdsStoppedTime_`
 * records that this object owes the normal speed back.
 */
#include "meta/hud/ui_manager.h"

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/camera_manager.h"
#include "arena/match/game_installer.h"
#include "arena/match/game_manager.h"
#include "arena/match/game_timer.h"
#include "arena/match/level.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "meta/shop/m_shop.h"
#include "shell/audio_manager.h"
#include "shell/scene_transition.h"
#include "shell/simple_pool.h"
#include "shell/user_data_manager.h"
#include "tournament/fake_names.h"
#include "tournament/m_tournament.h"
#include "tournament/searching_players.h"

namespace game {

float UIManager::TimePassed() const {
    return GameTimer ? GameTimer->timePassed : 0.f;
}
namespace {

constexpr float kPopFadeIn = 0.2f;
constexpr float kPopHold = 1.2f;
constexpr float kPopFadeOut = 0.15f;
constexpr float kPopRise = 3.f;
constexpr float kPopRiseSeconds = 3.f;
// Fade-in, hold and fade-out add up to 1.55 seconds, while the rise is set for 3, so the pop-up
// goes back to the pool about halfway through its rise.
constexpr float kPopGrowth = 2.f;

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void PlaySound(AudioType type) {
    if (AudioManager* audio = AudioManager::Singleton.Get()) audio->Play(type, false, 0.f, 1.f);
}

int SavedLevel() {
    const UserDataManager* data = UserDataManager::Singleton();
    // Without user data the player counts as level 1, which brings the tutorial at kick-off and
    // sends the next button to `Game`.
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

void GoTo(QuellonScene scene, const char* placement, bool forceMetaCover) {
    if (SceneTransition* transition = SceneTransition::Singleton.Get())
        transition->TranslateScene(scene, false, placement, forceMetaCover);
}

void AddClick(const Ref<ButtonBase>& button, UIManager* ui, void (UIManager::*handler)()) {
    if (button) button->OnClickEvent.Add(ui, handler);
}

}  // namespace

void UIManager::Start() {
    // Inside this class the plain name `GameManager` is the field, but before `::` the lookup
    // considers only types and namespaces and so finds the class. Elsewhere the type has to be
    // written `game::GameManager`.
    GameManager = GameManager::Singleton();
    UserDataManager = UserDataManager::Singleton();
    // The level is not taken here; the rest of the set-up hangs on this event.
    if (GameInstaller* installer = GameInstaller::singleton.Get())
        installer->OnLoadcompleted.Add(this, &UIManager::TakeLevel);
}

void UIManager::TakeLevel() {
    // Must be set before Initialize starts, because InitializePlayers returns without binding any
    // row when there is no level.
    Level = GameInstaller::singleton->Level;
    StartCoroutine(Initialize());
}

Routine UIManager::Initialize() {
    Show(HomeImage, true);
    Show(RestartImage, false);
    InitializeSettings();
    BindButtons();
    co_await WaitForEndOfFrame();
    Show(StartUI, false);
    if (SettingsButton) SettingsButton->gameObject()->SetActive(false);
    // Without the overlay the match still starts, just with no reveal before it.
    SearchingPlayers* overlay = SearchingPlayers::singleton.Get();
    if (overlay == nullptr) {
        Debug::LogError("UIManager: no matchmaking overlay in the scene; kicking off at once");
        InitializePlayers();
        KickOff();
        co_return;
    }
    // The routine is hosted by the overlay, not by this object, so the callback checks that the
    // screens still exist. Rows are bound before the kick-off so that actors have their standings
    // texts when the match starts.
    overlay->StartCoroutine(overlay->SetupMeta([self = Ref<UIManager>(this)] {
        if (!self) return;
        self->InitializePlayers();
        self->KickOff();
    }));
}

void UIManager::BindButtons() {
    AddClick(VibrationButton, this, &UIManager::VibrationClick);
    AddClick(SoundButton, this, &UIManager::SoundClick);
    AddClick(SettingsButton, this, &UIManager::ToggleSettings);
    AddClick(RestartButton, this, &UIManager::OnRestart);
    AddClick(RetryButton, this, &UIManager::OnRetry);
    AddClick(TımeIsUpRetryButton, this, &UIManager::OnTimeIsUpRetry);
    AddClick(TımeIsUpWinButton, this, &UIManager::OnTimeIsUpWin);
    AddClick(NextButton, this, &UIManager::OnNext);
}

void UIManager::KickOff() {
    Debug::Log("Kick-off => the match clock starts");
    if (CameraManager* cameras = CameraManager::Singleton(); cameras && cameras->GamePlayCamera)
        cameras->GamePlayCamera->gameObject()->SetActive(true);
    // Listeners hear of the start before the clock is enabled and the HUD appears.
    if (game::GameManager* manager = GameManager.Get()) manager->OnGameStart.Invoke();
    if (GameTimer) GameTimer->SetEnabled(true);
    Show(InGameUI, true);
    // Saved level 3 still gets the tutorial, level 4 does not.
    if (SavedLevel() <= 3) StartCoroutine(IStartTutorial());
}

Routine UIManager::IStartTutorial() {
    Show(Tuts, true);
    co_await WaitForSeconds(kTutorialSeconds);
    Show(Tuts, false);
}

void UIManager::InitializePlayers() {
    if (!Level) return;
    const auto& enemies = Level->Enemies;
    // Seven enemies fill only the five rows; with three enemies the last two rows are left as the
    // scene has them.
    const int rows = std::min(static_cast<int>(enemies.size()), kRows);
    for (int j = 0; j < rows; ++j) {
        Enemy* enemy = enemies[j].Get();
        // The same index picks the name here and in the row below, so an enemy's health bar and
        // its standings row agree. An enemy without a row text still gets its name on the bar.
        if (enemy != nullptr && enemy->healthBarBehaviour && enemy->healthBarBehaviour->NameText)
            enemy->healthBarBehaviour->NameText->SetText(FakeNames::FakeAINames[j]);
        Text* name = PlayerTmps[j].Get();
        if (enemy == nullptr || name == nullptr) continue;
        name->gameObject()->SetActive(true);
        // The actor is handed the row's texts, and the row takes the enemy's colour.
        enemy->leaderBoardElements = Actor::LeaderboardUIElements(name, PlayerLvls[j].Get());
        name->SetText(FakeNames::FakeAINames[j]);
        name->color = enemy->color;
    }
    // The hero has its own pair of texts outside the five rows, and its name is not set here.
    if (Hero* hero = Hero::Singleton())
        hero->leaderBoardElements = Actor::LeaderboardUIElements(HeroTmp.Get(), HeroLvl.Get());
}

Routine UIManager::GameOver() {
    Show(InGameUI, false);
    // A tournament battle skips the lose screen and goes straight back to the menu; its result is
    // written separately by StoreTournamentResult.
    if (M_Tournament::BattlePlayIsClick() == 1) {
        GoTo(QuellonScene::MetaScene, "FS_OnFailTournement", false);
        co_return;
    }
    // Filled in before the delay, so the text is ready when the lose screen opens.
    if (TimePassedOnDeathTMP && GameTimer) TimePassedOnDeathTMP->SetText(GameTimer->GetSurvided());
    co_await WaitForSeconds(kEndScreenDelay);
    // ShowInGameHud can bring the HUD back during the delay, so it is hidden once more.
    Show(InGameUI, false);
    Show(LooseUI, true);
    PlaySound(AudioType::Fail);
}

// Only the match's own win and loss write a result: a battle ended at time-up leaves none.
void UIManager::StoreTournamentResult(bool won) {
    // Outside a tournament battle nothing is stored.
    if (M_Tournament::BattlePlayIsClick() == 1)
        M_Tournament::SetMatchStatus(M_Tournament::CurrentMatchIndex(),
                                     won ? MatchStatus::Win : MatchStatus::Lose);
}

// Shared by a won match and the win button of the time-up screen. It only opens the next page or
// scene and writes no result, so the second use leaves the tournament record as it was.
Routine UIManager::WinGame() {
    Show(InGameUI, false);
    if (M_Tournament::BattlePlayIsClick() == 1) {
        GoTo(QuellonScene::MetaScene, "FS_OnWinTournement", false);
        co_return;
    }
    M_Shop* shop = M_Shop::I();
    // Without the page only the error is logged, and no other screen opens in its place.
    if (shop != nullptr && shop->UnlockSystem)
        shop->UnlockSystem->Open(false);
    else
        Debug::LogError("UIManager.WinGame: no skin-unlock page to open");
    co_return;
}

Routine UIManager::ITimeIsUp() {
    // This wait runs on scaled time, so it has to finish before the scale drops to 0; placed after
    // that, it would not end.
    co_await WaitForSeconds(kEndScreenDelay);
    Show(InGameUI, false);
    Show(TimeIsUpUI, true);
    Time::SetTimeScale(0.f);
    holdsStoppedTime_ = true;
}

void UIManager::RestoreSpeed() {
    Time::SetTimeScale(GameManager::MatchSpeed());
    holdsStoppedTime_ = false;
}

void UIManager::OnDestroy() {
    // Both tests matter: the flag says that this object stopped time, and the scale check leaves
    // alone a speed that something else has set since.
    if (holdsStoppedTime_ && Time::timeScale() == 0.f)
        Time::SetTimeScale(GameManager::MatchSpeed());
}

void UIManager::LeaveToMenu(ButtonBase* button, const char* placement) {
    // Comes before the scene change, so the next scene does not begin with time stopped.
    RestoreSpeed();
    if (button != nullptr) button->SetEnabled(false);
    // The match manager does the leaving when there is one; otherwise the transition is asked
    // directly with the same placement.
    if (game::GameManager* manager = GameManager.Get())
        manager->LoadGame(false, placement);
    else
        GoTo(QuellonScene::MetaScene, placement, false);
}

void UIManager::OnRestart() {
    // During the win's slow motion the level-end page is already on its way.
    if (GameManager && GameManager->EndBegun()) return;
    LeaveToMenu(RestartButton.Get(), "FS_Restart");
}

void UIManager::OnRetry() {
    LeaveToMenu(RetryButton.Get(), "FS_FailRetry");
}

void UIManager::OnTimeIsUpRetry() {
    LeaveToMenu(TımeIsUpRetryButton.Get(), "FS_TimeIsUpRetry");
}

void UIManager::OnTimeIsUpWin() {
    Show(TimeIsUpUI, false);
    // WinGame has no timed wait, so it can start while time is still stopped.
    StartCoroutine(WinGame());
    RestoreSpeed();
    if (TımeIsUpWinButton) TımeIsUpWinButton->Enable = false;
}

void UIManager::OnNext() {
    if (NextButton) NextButton->SetEnabled(false);
    if (SavedLevel() < 3)
        GoTo(QuellonScene::Game, "FS_OnWin", true);
    else
        GoTo(QuellonScene::MetaScene, "FS_OnWin", false);
}

void UIManager::PopNearMiss(Vector3 pos) {
    // Spawned one unit above the given point; if the pool returns nothing, the pop-up is skipped.
    if (GameObject* pop = SimplePool::Spawn(NearMissTMP, pos + Vector3::up, Quaternion::identity))
        PopupAnim(pop);
}

// Three tweens run side by side: the text's fade, the rise and the scale. The scale's chain
// decides the end, growing for 0.2 seconds, holding for 1.2, shrinking for 0.15 and then returning
// the object to the pool.
void UIManager::PopupAnim(GameObject* obj) {
    Transform* transform = obj->transform();
    if (Text* text = obj->GetComponentInChildren<Text>()) {
        UiTweens::Fade(text, 1.f, kPopFadeIn)
            .SetEase(Ease::Flash)
            .OnComplete([text = Ref<Text>(text)] {
                // Uses the same hold and fade-out times as the shrink below, so the text vanishes
                // as the object reaches zero size.
                if (text) UiTweens::Fade(text.Get(), 0.f, kPopFadeOut).SetDelay(kPopHold);
            });
    }
    TransformTweens::Move(transform, transform->position() + Vector3::up * kPopRise,
                          kPopRiseSeconds)
        .SetEase(Ease::Flash);
    TransformTweens::Scale(transform, kPopGrowth, kPopFadeIn)
        .SetEase(Ease::Flash)
        .OnComplete([pop = Ref<GameObject>(obj)] {
            // The object may be destroyed between the stages, for instance with the scene, so each
            // callback tests its reference again.
            if (!pop) return;
            TransformTweens::Scale(pop->transform(), 0.f, kPopFadeOut)
                .SetDelay(kPopHold)
                .OnComplete([pop] {
                    if (!pop) return;
                    // The rise outlasts the pop-up: a reused object must not keep moving.
                    Tweens::Kill(pop->transform());
                    // The text's fade is a separate tween on another target, so it has to be
                    // stopped separately before the object can be reused.
                    if (Text* text = pop->GetComponentInChildren<Text>()) Tweens::Kill(text);
                    SimplePool::Despawn(pop.Get());
                });
        });
}

void UIManager::PlayDefeatedTweenPopUp() {
    if (!DefatedPopUpTmp) return;
    // What slides is the text's parent, not the text; if the parent is not a RectTransform, no
    // banner is shown.
    auto* banner = dynamic_cast<RectTransform*>(DefatedPopUpTmp->transform()->parent());
    if (banner == nullptr) return;
    DefatedPopUpTmptween.Kill();
    // Slides out to -333 in 0.25 seconds, holds for 2, then slides home to 145 in another 0.25:
    // 2.5 seconds in all.
    DefatedPopUpTmptween =
        UiTweens::AnchorPosX(banner, kBannerOutX, kBannerSlideSeconds)
            .OnComplete([banner = Ref<RectTransform>(banner)] {
                if (banner)
                    UiTweens::AnchorPosX(banner.Get(), kBannerHomeX, kBannerSlideSeconds)
                        .SetDelay(kBannerHoldSeconds);
            });
}

void UIManager::InitializeSettings() {
    // The defaults differ when there is no user data: vibration is off, music is on.
    const bool vibration = UserDataManager && UserDataManager->UserData.User_Config.Vibration;
    const bool music = !UserDataManager || UserDataManager->UserData.User_Config.Music;
    Haptics::SetEnabled(vibration);
    AudioListener::SetVolume(music ? 1.f : 0.f);
    ShowSettingIcons();
}

SettingsToggles UIManager::Toggles() const {
    // Built afresh from the fields on each call. The order must match SettingsToggles: the two
    // buttons share one type and the four images another, so a swapped pair would still compile.
    return {VibrationButton,       SoundButton,     VibrationImage_Open,
            VibrationImage_Closed, SoundImage_Open, SoundImage_Closed};
}

void UIManager::ShowSettingIcons() {
    if (UserDataManager) Toggles().ShowImages(*UserDataManager);
}

void UIManager::VibrationClick() {
    // Without user data there is no setting to change, so the click does nothing.
    if (UserDataManager) Toggles().VibrationClick(*UserDataManager);
}

void UIManager::SoundClick() {
    if (UserDataManager) Toggles().SoundClick(*UserDataManager);
}

void UIManager::ToggleSettings() {
    // Slide is given the state to move to, so the flag is flipped only after the call.
    SettingsToggles::Slide(SlideRectTransform.Get(), !isSettingsOpen, kSlideClosedX, kSlideSeconds);
    isSettingsOpen = !isSettingsOpen;
}

}  // namespace game
