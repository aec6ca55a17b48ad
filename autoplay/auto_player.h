// AutoPlayer: a match driver for demos, soak runs and benchmarks. It only feeds the engine's
// scripted input, as a player's finger would: it holds the on-screen stick toward the nearest
// ground brick (keeping clear of enemy castles' archer circles), turns aside for a helpful pick-up
// close by, and with a full stack pours it at home, where the castle's levels bring archers and
// the ballista. It feeds the ballista by standing still in its circle, takes neutral castles once
// it carries enough to capture one, and chases enemies while it carries the lightning cloud.
// Where fighters throw it goes after the nearest living enemy with a hunting stack, a weakened one
// first, lifting the finger to throw while an enemy is in range. Between matches it taps the
// button that leads on (the no-video path) on each level-end screen and the menu's play button.
// It lives across scene loads and can quit the run a moment after its last match ends. Watching
// for stalls, it also quits when no match has ended for a while, so a stuck run still ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/scripted_input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace game {
class Collectable;
class GameManager;
class Hero;
}  // namespace game

namespace autoplay {

class AutoPlayer : public engine::MonoBehaviour {
public:
    /// Bricks carried before the hero heads home.
    static constexpr int kFillStack = 25;
    /// Bricks carried before the hero goes after the nearest enemy.
    static constexpr int kHuntStack = 8;
    /// Bricks carried before the hero heads for a neutral castle: enough to take it.
    static constexpr int kCaptureStack = 20;
    /// Bricks carried before the hero heads for its open ballista.
    static constexpr int kBallistaStack = 10;
    /// Ammunition the hero keeps its built ballista stocked with.
    static constexpr int kBallistaAmmo = 5;
    /// Bricks kept back from throwing, so a trip home is worth it.
    static constexpr int kThrowReserve = 0;
    /// The hero throws at an enemy in range from no farther than this...
    static constexpr float kThrowDistance = 13.f;
    /// ...and no nearer than this: a brick leaves the hand ahead of the hero.
    static constexpr float kThrowMinDistance = 3.f;
    /// Metres a brick under hostile archers counts as farther away.
    static constexpr float kArcherDetour = 20.f;
    /// Metres an enemy at full health counts as farther away, per health point.
    static constexpr float kHealthWeight = 0.05f;
    /// The hero turns aside for a helpful pick-up nearer than this.
    static constexpr float kPickUpDetour = 12.f;
    /// Game seconds between two looks for pick-ups in the scene.
    static constexpr float kScanInterval = 0.25f;
    /// Screen pixels from the press to the held stick: well beyond full deflection.
    static constexpr float kPushPixels = 300.f;
    /// A hero held on the stick that has moved less than this...
    static constexpr float kStuckMetres = 0.3f;
    /// ...for this many game seconds is stuck against something...
    static constexpr float kStuckSeconds = 0.6f;
    /// ...and steps aside for this long.
    static constexpr float kSideStepSeconds = 0.6f;
    /// Unscaled seconds between a match's end and the end of the run.
    static constexpr float kQuitDelay = 1.f;
    /// Unscaled seconds between two taps on the screens between matches.
    static constexpr float kTapInterval = 0.5f;

    /// Unscaled seconds without a match end after which a watched run gives up: ten match
    /// clocks' worth.
    static constexpr float kStallSeconds = 20.f * 60.f;

    /// Ends the run once this many matches have ended; 0 plays on.
    int matchesToPlay = 0;

    /// A persistent driver on its own object.
    static AutoPlayer* Create(int matchesToPlay);

    int MatchesEnded() const { return matchesEnded_; }
    /// Quits the run, logging why and calling `onStall`, once `seconds` of unscaled time pass
    /// without a match ending (counted from now, then from each end).
    void WatchForStalls(float seconds, std::function<void()> onStall);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// Where the hero should go; false when it should stand still with the finger lifted.
    bool Decide(const game::Hero& hero, engine::Vector3& goal) const;
    /// The nearest helpful pick-up within the detour, or nullptr.
    const game::Collectable* NearestPickUp(const game::Hero& hero,
                                           const engine::Vector3& from) const;
    void ScanPickUps();
    /// The stick's direction toward `toward`, turned aside for a moment when the hero at `at`
    /// has stopped moving.
    engine::Vector2 Steer(engine::Vector2 toward, const engine::Vector3& at);
    void Hold(engine::Vector2 deflection);
    void Lift();
    engine::Vector2 PressPoint() const;
    /// Taps the button that leads on from the screen shown, at most once per tap interval.
    void LeadOn();
    /// Counts the time since the last match end; true once the run has stalled.
    bool Stalled();

    engine::ScriptedInput script_;
    std::vector<engine::Ref<game::Collectable>> pickUps_;
    float sinceScan_ = kScanInterval;
    bool held_ = false;
    engine::Vector2 shown_;
    engine::Vector3 lastMoved_;
    float sinceMoved_ = 0.f;
    float sideStep_ = 0.f;
    float sideSign_ = 1.f;
    float endedFor_ = 0.f;
    float sinceTap_ = 0.f;
    int matchesEnded_ = 0;
    float stallSeconds_ = 0.f;
    float sinceEnd_ = 0.f;
    bool stalled_ = false;
    std::function<void()> onStall_;
    /// The manager of the match whose end was counted last.
    engine::Ref<game::GameManager> endedMatch_;
};

}  // namespace autoplay
