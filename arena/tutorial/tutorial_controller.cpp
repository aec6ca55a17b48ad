/*
 * Drives the tutorial as a forward-only state machine: `Update` polls the hero's stack, the first
 * castle and the enemy count, and each transition switches guides and instruction and starts the
 * timed coroutines. `TutorialSteps` is the shared state that lets each transition run once.
 */
#include "arena/tutorial/tutorial_controller.h"

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "engine/io/player_prefs.h"
#include "shell/quellon_localizer.h"

namespace game {
namespace {

const Color kFightRed{0.95f, 0.2f, 0.2f, 1.f};
const Color kWinGreen{0.25f, 0.9f, 0.3f, 1.f};

void SetJoystick(bool on) {
    if (JoystickController* joystick = JoystickController::singleton.Get())
        joystick->SetEnabled(on);
}

}  // namespace

void TutorialController::Start() {
    SetHudAlpha(0.f);
    // The first capture and first ballista hints show again.
    PlayerPrefs::SetInt("FirstCastle", 0);
    PlayerPrefs::SetInt("FirstBalista", 0);
}

void TutorialController::SetHudAlpha(float alpha) {
    if (!InGameUI) return;
    auto* group = InGameUI->GetComponent<CanvasGroup>();
    // The HUD is hidden by alpha alone and its object stays active; the group is added on first
    // use if it has none.
    if (group == nullptr) group = InGameUI->AddComponent<CanvasGroup>();
    group->alpha = alpha;
}

void TutorialController::Update() {
    const Hero* hero = Hero::Singleton();
    if (hero == nullptr) return;
    const std::size_t carried = hero->BackStack.size();
    // Counts the frames in which the stack grew, not bricks: going from 3 to 6 within one frame
    // adds 1.
    if (carried > lastBackstackCount) ++count;
    lastBackstackCount = carried;
    if (TutorialSteps == kCollectStep && carried > kBricksToCarry) {
        BeginPour();
        return;
    }
    const Castle* home = hero->Castles.empty() ? nullptr : hero->Castles[0].Get();
    if (TutorialSteps == kPourStep && home != nullptr && home->castleIndex > kCastleIndexToPass)
        BeginFight();
    const Level* level = Level::Singleton();
    // This check also runs in the frame that begins the fight, where the count of 1 set by
    // `BeginFight` keeps the step from finishing at once.
    if (TutorialSteps == kFightStep && level != nullptr && level->EnemyCount == 0) Finish();
}

void TutorialController::BeginPour() {
    StartCoroutine(CameraAnimation(CastleCamera, kCastleCutAway));
    TutorialSteps = kPourStep;
    ShowGuide(0, false);
    ShowGuide(1, true);
    SetInstruction("Drop Them in to Castle!", Color::white);
}

void TutorialController::BeginFight() {
    // The enemy is entered in the level's lists and counted before the step changes, because the
    // fight step ends as soon as the count is 0.
    if (Level* level = Level::Singleton()) {
        level->Damageable.emplace_back(Enemy.Get());
        level->Damageable.emplace_back(EnemyCastle.Get());
        level->Enemies.emplace_back(Enemy);
        level->Actors.emplace_back(Enemy.Get());
        level->EnemyCount = 1;
    }
    // The intake routine waits a frame, as the enemy castle is activated only further down and the
    // routine skips an inactive castle.
    StartCoroutine(StartEnemyIntake());
    SetHudAlpha(1.f);
    if (EnemyRowName && Enemy) {
        EnemyRowName->gameObject()->SetActive(true);
        Enemy->leaderBoardElements =
            Actor::LeaderboardUIElements(EnemyRowName.Get(), EnemyRowLevel.Get());
        EnemyRowName->SetText(EnemyName);
        EnemyRowName->color = Enemy->color;
    }
    if (EnemyCastle) EnemyCastle->gameObject()->SetActive(true);
    if (Enemy) Enemy->gameObject()->SetActive(true);
    ShowGuide(1, false);
    TutorialSteps = kFightStep;
    SetInstruction("Defeat Your Enemy !", kFightRed);
    // `CameraAnimation` holds the joystick off for the delay plus the cut-away: 0.2 + 2.2 = 2.4 s
    // here, 1.7 s for the castle.
    StartCoroutine(CameraAnimation(EnemyCamera, kEnemyCutAway));
}

void TutorialController::Finish() {
    SetInstruction("Congratulations!", kWinGreen);
    TutorialSteps = kDoneStep;
    StartCoroutine(ClearInstruction());
}

Routine TutorialController::StartEnemyIntake() {
    co_await NextFrame();
    if (EnemyCastle && EnemyCastle->isActiveAndEnabled())
        EnemyCastle->StartCoroutine(EnemyCastle->ILookForPoorDown());
}

Routine TutorialController::ClearInstruction() {
    co_await WaitForSeconds(kCongratulationsSeconds);
    SetInstruction("", kWinGreen);
}

Routine TutorialController::CameraAnimation(Ref<GameObject> camera, float time) {
    SetJoystick(false);
    // With the joystick off, the animator's blend is set to 0 by hand.
    if (const Hero* hero = Hero::Singleton(); hero != nullptr && hero->animator)
        hero->animator->SetFloat("Blend", 0.f);
    co_await WaitForSeconds(kCutAwayDelay);
    if (camera) camera->SetActive(true);
    co_await WaitForSeconds(time);
    if (camera) camera->SetActive(false);
    SetJoystick(true);
}

void TutorialController::ShowGuide(std::size_t index, bool show) {
    // An index past the list or an empty slot is ignored, so a level may supply fewer guides.
    if (index < TutSequences.size() && TutSequences[index]) TutSequences[index]->SetActive(show);
}

void TutorialController::SetInstruction(const std::string& text, const Color& color) {
    if (!tmp) return;
    // Empty text clears the line and bypasses the localizer, which gets only real phrases as keys.
    tmp->SetText(text.empty() ? text : QuellonLocalizer::Localize(text));
    tmp->color = color;
}

}  // namespace game
