// Castle: a fighter's castle with six levels, an owner and an optional ballista.
//
// Its first six children are the level models for levels 1 to 6; only the current one is active.
// In each model child 0 is the attack circle, child 1 the drop circle (sphere colliders, only
// measured) and child 2 the bar anchor; the model carries a box collider and an animator with a
// state "Change". `StackCount` sets the level (every threshold is a strict "more than"):
//
//   level  1     2       3        4         5         6
//   count  ..30  ..70    ..120    ..180     ..250     above 250
//
// An owner standing in the drop circle has its bricks poured one per PourStep::kSeconds (plus a
// frame or two) by the castle's one intake loop. When the owner dies the castle turns neutral (−20,
// level 1, listed in `Level.NeutralizedCastles`) until a fighter captures it; a neutral castle
// ignores damage and is never a target. Above 260 each poured brick widens the level-6 attack
// circle and each hit narrows it, never below the model's recorded world scale.
#pragma once

#include <array>
#include <vector>

#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/i_damageable.h"
#include "arena/actors/pour_step.h"
#include "arena/actors/siege_target.h"
#include "arena/castles/balista.h"
#include "arena/castles/circle_shape.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/brick_target.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace game {

class Actor;
class Archer;

class Castle : public MonoBehaviour,
               public IDamageable,
               public PourTarget,
               public SiegeTarget,
               public BrickTarget {
public:
    static constexpr int kLevels = 6;
    static constexpr float kNeutralCount = -20.f;
    static constexpr float kGrowthStart = 260.f;
    static constexpr float kGrowthStep = 0.4f;
    static constexpr float kChangeSeconds = 0.5f;
    static constexpr float kRingSeconds = 0.3f;
    static constexpr float kPourJumpPower = 5.f;
    static constexpr float kPourJumpSeconds = 0.5f;
    /// The tutorial's rebuild hint over a neutral castle.
    static constexpr float kIndicatorLift = 4.f;
    static constexpr Vector3 kIndicatorScale{1.16f, 1.16f, 0.51f};

    Ref<game::Level> level;
    Ref<game::GameManager> GameManager;
    Ref<SphereCollider> ActiveCollider;
    Ref<Actor> ActorBelong;
    Ref<game::Balista> Balista;
    /// The poured value; it sets the level. −20 while neutral.
    float StackCount = 0.f;
    int castleIndex = 0;
    int previousCastleIndex = 0;
    Ref<SphereCollider> Dropcollider;
    bool isActorInsideDropArea = false;
    Ref<Transform> visualSprite;
    Ref<CircleShape> visualSpriteShape;
    Ref<CircleShape> visualSpriteShape2;
    bool StateChanging = false;
    Ref<HealthBarBehaviour> StackBar;
    Ref<Text> lvl;
    Event<> OnEnemiesChanged;
    std::array<Vector3, kLevels> lossyScales{};
    std::vector<Ref<MeshRenderer>> castleMeshes;
    std::vector<Ref<IDamageable>> DamageblesInRange;
    Vector3 nextsize{1, 1, 1};
    Ref<GameObject> RebuildPopUp;
    float HeroBlockValue = 1.5f;
    float EnemyBlockValue = 2.75f;
    bool OverrideBlockValues = false;
    float OverrideHeroBlockValue = 1.5f;
    float OverrideEnemyBlockValue = 2.75f;
    Ref<GameObject> indicator;

    Transform* transform() const override { return MonoBehaviour::transform(); }
    Castle* AsCastle() override { return this; }
    SiegeTarget* AsSiegeTarget() override { return this; }
    bool Standing() const override { return StackCount >= 0.f; }
    bool HeldBy(const Actor& fighter) const override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Level, bar, label and ballista from `StackCount`; the owner's level sum and the ranking.
    void calculate(bool isDamage);
    /// Shows the model of `castleIndex` when it differs from the one shown; with `isdie` the
    /// castle turns neutral.
    void EnableCastle(bool isdie);
    void GetDamage(int damageget) override;
    bool HeldByHero() const override;
    /// The intake loop; at most one runs per castle, a second start leaves the running one.
    Routine ILookForPoorDown();
    Routine OnChangeCastle();
    bool IsOnScreen() const;
    /// The entry of `DamageblesInRange` nearest in angle to `Reference`'s forward, or nullptr.
    IDamageable* SortListToClosestAngle(Transform* Reference);

    /// Starts the intake loop unless it already runs.
    void StartIntake();
    /// Takes the top brick of `owner`'s stack into the castle: it jumps in and goes back to the
    /// pool.
    void TakeBrick(Actor& owner);
    /// The level model of `index`.
    Transform* Model(int index) const;
    /// The local scale that gives the ring the world scale of model `index`'s attack circle.
    Vector3 RingScaleFor(int index) const;
    bool OwnerAlive() const;
    /// Listed in `Level.NeutralizedCastles`: ownerless until captured.
    bool IsNeutral() const;
    /// The archers on the castle's level models.
    std::vector<Archer*> Archers(bool includeInactive) const;
    /// The archers of the level model shown dance (the hero's castles, at a win).
    void DanceArchers() const;
    /// The archers, active or not, dressed anew for a new owner (with the quiver of the archers of
    /// its `home`, when it has one) and shown.
    void DressArchersAs(const Castle* home);
    /// Marks the ballista set up, when the castle has one.
    void InitializeBalista();
    /// Switches the ballista off, when the castle has one.
    void HideBalista();
    /// Whether a fighter stands in the ballista's drop area.
    bool FighterAtBalista() const;
    /// The ballista while it holds fewer than `bricks` bricks, else nullptr.
    Transform* BalistaShortOf(int bricks) const;
    /// Tints the range ring's outlines `first` and `second`; both outlines' renderer takes `first`.
    void PaintRing(const Color& first, const Color& second);
    /// Tints the ring as `model`'s is, when `model` has both outlines.
    void PaintRingAs(const Castle& model);

    Actor* PourOwner() const override;
    bool ReadyToPour(const Actor& owner) const override;
    /// Counts the brick in, takes it and shows the castle's new level.
    void TakePouredBrick(Actor& owner) override;

private:
    void KickOff();
    void ApplyLevelRow();
    void GrowTopCircle(bool isDamage);
    /// A hero's castle changed: the camera framing follows, unless a meteor shower holds it.
    void ReframeHeroCamera() const;
    void WriteOwnerLevelSum();
    void ScanAttackCircle();
    void TurnNeutral();
    /// Spawns `indicator` while the tutorial's first capture is pending.
    void ShowRebuildHint();
    Routine UpgradeFollowUp();

    bool intakeRunning_ = false;
    /// The level-6 attack circle's world scale in the template: the least that hits leave it.
    Vector3 topCircleScale_;
};

}  // namespace game
