// `M_Events`: the game's analytics front end, on the scene object "M_Events".
//
// Two hooks feed the publisher kit (`Kestrane`), `CurrentAB` and `TournamentFirstBattle` touch
// preference keys ("FirstAB", "TournamentFirstBattle"; nothing reads them), the others do nothing.
// Routines run on the component's object and end with it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class M_Events : public MonoBehaviour {
public:
    static inline SingletonSlot<M_Events> II;

    /// `II` while it lives, else the component of the active object "M_Events" (kept in `II`),
    /// else nullptr.
    static M_Events* I();

    void Awake() override;

    void OnGameStarted(const std::string& levelNumber);
    void OnGameFinished(bool levelComplete, float score, const std::string& levelNumber);
    /// After three frame ends, makes sure "FirstAB" exists (0 when it was absent or 0).
    void CurrentAB(const std::string& type);
    void RewardedVideoShow(const std::string& type);
    /// Sets "TournamentFirstBattle" to 1 the first time.
    void TournamentFirstBattle();
    void UpgradeMeta(int /*step*/) {}
    void RandomUnlockButtonClick() {}
    void Booster(int /*levelNumber*/, const std::string& /*type*/) {}
    void BalistaOpened(int /*levelNumber*/) {}
    void UpgradesInGame(int /*levelNumber*/) {}
    void NeutraizedCastle(int /*levelNumber*/) {}

private:
    /// Waits for three frame ends, then runs `then` when it is set.
    static Routine AfterThreeFrameEnds(std::function<void()> then);
    static void MarkFirstAB();
};

}  // namespace game
