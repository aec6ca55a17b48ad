// GameManager: the match singleton of the `Game` scene. It holds what every part of a running
// match consults (kicked off? ended? normal speed), the kick-off event and the three ends of a
// match: the win sequence, the loss and the time-up.
//
// Only the first end acts. The win claims the end when its sequence begins, although `GameEnd`
// itself is set only after the sequence's slow-motion wait, so a loss or time-up arriving during
// that wait changes nothing. Each end logs the arena's digest line (arena_digest.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/camera_input/match_phase.h"
#include "common/i_match_screens.h"
#include "common/prelude.h"
#include "common/singleton_mono.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"

namespace game {

class Level;

class GameManager : public SingletonMono<GameManager>, public MatchPhase {
public:
    static constexpr float kWinSlowMotion = 0.25f;
    static constexpr float kBulletSeconds = 0.4f;

    /// The end screens; set where the scene is built.
    Ref<IMatchScreens> UIManager;
    std::vector<Ref<Level>> Levels;
    bool isStarted = false;
    bool GameEnd = false;
    Event<> OnGameStart;
    bool isTestMode = false;
    std::shared_ptr<Material> BlockMaterialClear;
    /// The neutral material of bricks lying in the arena; set by the level from the brick skin.
    std::shared_ptr<Material> CopiedLevelMat;
    Ref<GameObject> levelEndConfetties;
    /// The last enemy to fall, which the win's camera visits.
    Ref<MonoBehaviour> finalEnemy;
    float GameSpeed = 1.f;

    /// The normal play speed that whoever stops time restores: the live manager's `GameSpeed`,
    /// else the cohort's.
    static float MatchSpeed();

    /// Installs the manager's lookup behind `MatchPhase::Live()`.
    GameManager();
    bool Running() const override { return isStarted && !GameEnd; }
    bool Over() const override { return GameEnd; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override { OnGameStart.Clear(); }

    /// The win sequence; the caller starts it on itself.
    Routine WinGame();
    void LooseGame();
    void TimeIsUp();
    void StartMatch() { isStarted = true; }
    /// An arrow's end: 0.4 s after the shot its collider goes off and it returns to its pool.
    /// The caller starts it on the manager.
    Routine DespawnBullet(Ref<GameObject> obj);
    /// True from the moment one end has claimed the match (the win while its sequence runs).
    bool EndBegun() const { return GameEnd || endClaimed_; }
    /// Back to the menu scene: clears `OnGameStart`, then an interstitial at `eventname` unless
    /// `isHide`.
    void LoadGame(bool isHide, const std::string& eventname);
    /// How the match ended ("Win", "Lose", "TimeUp"), or "Running".
    std::string_view Result() const { return result_; }

private:
    /// Claims the end of the match for the caller; false when another end came first.
    bool ClaimEnd();
    /// `GameEnd` is set: the result is kept and logged with the arena's digest.
    void Ended(std::string_view result);

    bool endClaimed_ = false;
    std::string_view result_ = "Running";
};

}  // namespace game
