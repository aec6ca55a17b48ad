#include "meta/hud/shorcut_manager.h"

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "engine/core/objects.h"
#include "engine/input/input.h"
#include "meta/hud/ui_manager.h"

namespace game {
namespace {

/// The match manager of a match that has kicked off and not begun to end, else nullptr.
GameManager* RunningMatch() {
    GameManager* match = GameManager::Singleton();
    return match != nullptr && match->isStarted && !match->EndBegun() ? match : nullptr;
}

}  // namespace

void ShorcutManager::Update() {
    if (Input::GetKeyDown(KeyCode::Backspace)) Win();
    if (Input::GetKeyDown(KeyCode::Delete)) Die();
}

void ShorcutManager::Win() {
    GameManager* match = RunningMatch();
    if (match == nullptr) return;
    // The screens host the sequence, as the match's own win does; without them, the match.
    MonoBehaviour* host = FindObjectOfType<UIManager>();
    if (host == nullptr) host = match;
    host->StartCoroutine(match->WinGame());
}

void ShorcutManager::Die() {
    Hero* hero = Hero::Singleton();
    if (RunningMatch() == nullptr || hero == nullptr || !hero->isAlive) return;
    // As a zero health does: after the one revive the fall is final.
    hero->FallOrDie();
}

}  // namespace game
