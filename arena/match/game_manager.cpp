/*
 * Runs the match from kick-off to its end. `Awake` takes the cohort's speed, `Start` applies it
 * and hooks `StartMatch` to `OnGameStart`, and raising that event makes the match run. Each of the
 * three ends must first pass `ClaimEnd`, then sets `GameEnd` and records its result through
 * `Ended`. A win or loss also stores the tournament result and saves progress before its screen
 * appears.
 */
#include "arena/match/game_manager.h"

#include <string>

#include "arena/camera_input/camera_manager.h"
#include "arena/camera_input/player_view.h"
#include "arena/match/arena_digest.h"
#include "common/cohort_flags.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/tween/transform_tweens.h"
#include "shell/audio_manager.h"
#include "shell/game_data_manager.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/pool_system.h"
#include "shell/scene_transition.h"
#include "shell/simple_pool.h"

namespace game {
namespace {

// The physics step grows with the time scale, so the number of steps per real second stays the
// same: at speed 1.5 a step is 0.03 game seconds, still 0.02 real ones.
constexpr float kFixedStepPerScale = 0.02f;
constexpr float kCameraMoveSeconds = 0.5f;

void SaveProgress(bool isWin) {
    if (GameDataManager* data = GameDataManager::singleton.Get()) data->SaveProgress(isWin);
}

void MoveCameraTarget(Transform* target, const Transform* to, float lift) {
    TransformTweens::Move(target, to->position() + Vector3::up * lift, kCameraMoveSeconds);
}

}  // namespace

GameManager::GameManager() {
    // Looks the singleton up on every call instead of keeping a pointer, so a manager from an
    // earlier scene is not held here.
    MatchPhase::live = []() -> MatchPhase* { return GameManager::Singleton(); };
}

void GameManager::Awake() {
    GameSpeed = M_AB::GameSpeed;
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    if (PlayerPrefs::GetInt("TournamentNewSession", 0) == 0)
        PlayerPrefs::SetInt("TournamentNewSession", 1);
}

void GameManager::Start() {
    if (M_Events* events = M_Events::I()) events->CurrentAB(CohortFlags::Current());
    Resources::UnloadUnusedAssets();
    Time::SetVSyncCount(0);
    Time::SetTargetFrameRate(120);
    Time::SetTimeScale(GameSpeed);
    // Reads the time scale back, so it must follow `SetTimeScale`.
    Time::SetFixedDeltaTime(Time::timeScale() * kFixedStepPerScale);
    OnGameStart.Add(this, &GameManager::StartMatch);
    if (PoolSystem* pools = PoolSystem::singleton.Get()) pools->DespawnAll();
}

float GameManager::MatchSpeed() {
    const GameManager* manager = Singleton();
    return manager != nullptr ? manager->GameSpeed : M_AB::GameSpeed;
}

// Also refuses when `GameEnd` was set directly, as the field is public. Nothing here takes a claim
// back, so a manager serves one match.
bool GameManager::ClaimEnd() {
    if (GameEnd || endClaimed_) return false;
    endClaimed_ = true;
    return true;
}

void GameManager::LooseGame() {
    if (!ClaimEnd()) return;
    GameEnd = true;
    if (UIManager) UIManager->StoreTournamentResult(false);
    Ended("Lose");
    SaveProgress(false);
    if (UIManager) UIManager->ShowGameOver();
}

// Unlike a loss, this stores no tournament result and saves no progress.
void GameManager::TimeIsUp() {
    if (!ClaimEnd()) return;
    if (UIManager) UIManager->ShowTimeIsUp();
    GameEnd = true;
    Ended("TimeUp");
}

// Slows time, sends the camera from the hero to the last enemy, waits, then restores speed and
// moves the camera to the hero's home for the dance. Whoever runs it must let it finish: the claim
// is made at the start, so if it is stopped during the wait, `GameEnd` stays false and no other
// end can act.
Routine GameManager::WinGame() {
    if (!ClaimEnd()) co_return;
    if (AudioManager* audio = AudioManager::Singleton.Get()) audio->Play(AudioType::Win);
    if (UIManager) UIManager->StoreTournamentResult(true);
    Time::SetTimeScale(kWinSlowMotion);
    // Held as `Ref`s and tested again after the wait, since either object may be destroyed
    // meanwhile.
    const Ref<PlayerView> hero(PlayerView::Live());
    const Ref<Transform> cameraTarget(GameObject::Create("CameraTarget")->transform());
    if (hero) cameraTarget->SetPosition(hero->Body()->position());
    if (CameraManager* cameras = CameraManager::Singleton()) cameras->FocusOn(cameraTarget.Get());
    if (const MonoBehaviour* last = finalEnemy.Get())
        MoveCameraTarget(cameraTarget.Get(), last->transform(), 1.f);
    co_await WaitForSeconds(1.f);
    Time::SetTimeScale(GameSpeed);
    // The condition covers both objects: without a hero or a camera target there is no home to
    // move to, and the camera stays where it is.
    if (Transform* home = hero && cameraTarget ? hero->HomePlace() : nullptr)
        MoveCameraTarget(cameraTarget.Get(), home, 4.f);
    if (hero) hero->DanceHome();
    if (GameObject* confetti = levelEndConfetties.Get()) confetti->SetActive(true);
    GameEnd = true;
    Ended("Win");
    SaveProgress(true);
    if (UIManager) UIManager->ShowWinGame();
}

// Takes the `Ref` by value so that the coroutine keeps its own copy across the wait; an arrow
// destroyed by then is simply skipped.
Routine GameManager::DespawnBullet(Ref<GameObject> obj) {
    co_await WaitForSeconds(kBulletSeconds);
    GameObject* arrow = obj.Get();
    if (arrow == nullptr) co_return;
    if (auto* box = arrow->GetComponent<BoxCollider>()) box->SetEnabled(false);
    SimplePool::Despawn(arrow);
}

void GameManager::Ended(std::string_view result) {
    // Stores a view, not a copy, so callers must pass text that outlives the manager, such as the
    // string literals used here.
    result_ = result;
    ArenaDigest::Log(result);
}

void GameManager::LoadGame(bool isHide, const std::string& eventname) {
    // Drops every subscriber, `StartMatch` included, so raising the event afterwards no longer
    // starts this match.
    OnGameStart.Clear();
    if (SceneTransition* transition = SceneTransition::Singleton.Get())
        transition->TranslateScene(QuellonScene::MetaScene, isHide, eventname, false);
}

}  // namespace game
