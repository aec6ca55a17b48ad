// Actor: the base of every fighter (the hero and the AI enemies): its colour, health, owned castles
// and standings row, and the stack of bricks on its back.
//
// A touched ground brick jumps into the next slot of the stack (`Collect`); a batch of new bricks
// lands on top of it (`DoubleMultiplier`); a hit drops the whole stack (`DropCubes`), released
// bricks falling on the layer "UnCollectable" until they settle. Every frame the fighter marks the
// drop circles of its castles it stands in (on every other frame, so each intake pass sees a fresh
// mark) and its pick-up radius narrows back after a run of pick-ups. A scan feeds and captures the
// neutral castles it stands in.
//
// Under `ShootingBricks` a fighter scans for the enemies and enemy castles in its attack range that
// the player can see (`IlookForEnemy`), and while `isAttack` is set throws its top brick at the
// nearest (`ILookForAttack`). A hit rolls damage, knocks bricks off and at zero health kills.
//
// The class is split by concern; each section of the declarations below has its own source:
//   Life     actor.cpp          set-up, the frame, contacts, death and the defeat text
//   Kind     hero.h, enemy.h    the virtual calls a hero and an enemy each answer in their own way
//   Stack    actor_stack.cpp    collecting, carrying, dropping and batches of bricks
//   Combat   actor_combat.cpp   targets, throws, hits, damage and shoves
//   Castles  actor_castles.cpp  drop circles, the neutral-castle scan, capture and release
//   Buffs    actor_buffs.cpp    power-ups, their countdowns and what they change
#pragma once

#include <string>
#include <vector>

#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/i_damageable.h"
#include "arena/actors/lighting_controller.h"
#include "arena/actors/lightning_mesh_surface.h"
#include "arena/actors/rig_builder.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Block;
class Castle;

class Actor : public MonoBehaviour, public IDamageable {
public:
    static constexpr float kMinPickUpRadius = 0.68f;
    static constexpr float kMaxPickUpRadius = 2.f;
    static constexpr float kPickUpGrowth = 0.2f;
    static constexpr float kPickUpShrink = 0.01f;
    static constexpr float kPickUpHoldSeconds = 2.5f;
    static constexpr float kMagnetSeconds = 0.4f;
    static constexpr float kBatchStepSeconds = 0.02f;
    static constexpr float kHeroNeutralBrick = 1.f;
    static constexpr float kEnemyNeutralBrick = 2.75f;
    static constexpr float kThrowHeight = 2.f;
    static constexpr float kThrowStart = 2.f;
    static constexpr float kThrowReach = 25.f;
    static constexpr float kThrowRollOn = 15.f;
    static constexpr float kThrowSpeed = 30.f;
    static constexpr float kThrowSpinPerSecond = 1000.f;
    static constexpr float kThrowHalfPause = 0.35f;
    static constexpr float kHitSteadySeconds = 0.4f;
    static constexpr int kScanEndOfFrames = 20;
    static constexpr float kBuffSeconds = 6.f;
    static constexpr float kCloudSeconds = 10.f;
    static constexpr int kAdderBricks = 10;
    static constexpr int kHeroHeal = 10;
    static constexpr int kEnemyHeal = 20;
    static constexpr float kPlainSpeed = 8.f;
    static constexpr float kBuffedSpeed = 13.f;
    static constexpr float kBuffedAnimatorSpeed = 1.5f;
    static constexpr float kSnailSpeed = 2.f;
    static constexpr float kSnailAnimatorSpeed = 0.25f;
    static constexpr float kMagnetRadius = 9.f;
    static constexpr float kShoveSeconds = 0.25f;
    static constexpr float kStunFlashSeconds = 0.5f;

    /// The fighter's HUD standings row.
    struct LeaderboardUIElements {
        LeaderboardUIElements() = default;
        /// Stores both labels and shows level "1".
        LeaderboardUIElements(Text* nameTmp, Text* levelTmp);

        Ref<Text> NameTmp;
        Ref<Text> LevelTmp;
    };

    LeaderboardUIElements leaderBoardElements;
    Ref<game::Level> level;
    Ref<game::GameManager> GameManager;
    Ref<HealthBarBehaviour> healthBarBehaviour;
    /// Owned castles; element 0 is the home castle.
    std::vector<Ref<Castle>> Castles;
    Ref<Animator> animator;
    /// The carrier of the stack; its first child is a spacer whose local y scale is one slot.
    Ref<Transform> StackRig;
    Ref<MeshRenderer> renderer;
    Color color = Color::white;
    /// The carried bricks, top = last.
    std::vector<Ref<Block>> BackStack;
    float StackOffset = 0.18f;
    int _MaxHealth = 100;
    float CurrentHealth = 100.f;
    Ref<RigBuilder> rigBuilder;
    Ref<Transform> RotateRig;
    bool isAlive = true;
    Vector3 lastValidPosition;
    Ref<CapsuleCollider> CollectCollider;
    float MultiCollectTimer = 0.f;
    /// Seconds left of each buff.
    float SpeedDuration = 0.f;
    float ShieldDuration = 0.f;
    float MagnetDuration = 0.f;
    float CloudDuration = 0.f;
    float SnailDuration = 0.f;
    bool isShieldpBuffed = false;
    bool isMagnetBuffed = false;
    bool isSpeedUpBuffed = false;
    bool isCloudBuffed = false;
    /// Slowed by another fighter's snail.
    bool isSnailBuffed = false;
    std::vector<Ref<GameObject>> SpeedParticleobjects;
    Ref<GameObject> ShieldParticleObject;
    /// Magnet-collected bricks fly to its centre first.
    Ref<GameObject> MagnetParticleObject;
    Ref<GameObject> StunnedParticleObject;
    /// Flashes over the body when lightning strikes it.
    Ref<LightningMeshSurface> LightningMeshSurfaceScript;
    /// The fighter's lightning cloud; its object is active while the cloud buff runs.
    Ref<LightingController> lightingController;
    /// Set while a meteor shower the fighter called runs.
    bool MeteorActive = false;
    Ref<Transform> Hatrig;
    Ref<Transform> HatRigReference;
    bool HatRigFallow = true;
    /// The plain hat on the head, shown while no shop hat is worn.
    Ref<MeshRenderer> DefaultHat;
    /// 0 none, 1..11 a skin, 12..33 a full-body character.
    int CostumeId = 0;
    /// 0 the plain hat, n the model "hat_" n.
    int hatID = 0;
    Vector3 initialStackRigLocalPos;
    Quaternion initialStackRigRotation = Quaternion::identity;
    bool lockStackRig = false;
    Ref<Transform> StableReferenceRig;
    Vector3 initialStableReferenceRigLocalPos;
    /// Enemies and enemy castles in range and on screen, nearest first after `ReassignEnemy`.
    std::vector<Ref<IDamageable>> DamagablesInRange;
    Ref<IDamageable> Targeted;
    Event<> OnEnemiesChanged;
    /// Set while the fighter may throw.
    bool isAttack = false;
    /// Half its world x scale is the attack range.
    Ref<Transform> AttackRangeCollider;
    /// The fighter's latest throw while it flies; it never hurts its thrower.
    Ref<Block> ThrownBlock;
    /// Easing of both throw flights.
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

    Transform* transform() const override { return MonoBehaviour::transform(); }
    Actor* AsActor() override { return this; }

    // --- Life (actor.cpp) ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    /// A bump with another fighter's hit box, an arrow or a brick in flight; a falling hero takes
    /// them too, only a dead enemy ignores its contacts.
    void OnTriggerEnter(Collider* other) override;
    void OnEnable() override;
    void OnDisable() override;
    /// The base death: the standings, the defeat banner, the stack dropped, the castles neutral.
    virtual void Die();
    /// The defeat banner's text for this fighter.
    std::string DefeatText() const;

    // --- Kind: what a hero and an enemy each answer in their own way ---
    virtual bool IsHero() const { return false; }
    /// Halts the fighter while a castle takes its bricks (an enemy's agent; a hero steers itself).
    virtual void StopForPour() {}
    /// Lets a fighter halted for a pour go on.
    virtual void ResumeAfterPour() {}
    /// Sends the fighter off for more bricks.
    virtual void GoBackToCollect() {}
    /// Touched by another fighter.
    virtual void Bump(Actor& /*other*/) {}

    // --- Stack (actor_stack.cpp) ---
    /// Takes a touched ground brick onto the back; a brick already taken is ignored.
    virtual void Collect(Collider* other, Block* block);
    /// Drops the whole stack; with `returnblockRandom` one of the dropped bricks, else nullptr.
    Block* DropCubes(bool returnblockRandom);
    /// Adds `count` new bricks from the pool on top of the stack, spawned at `p`.
    Routine DoubleMultiplier(Vector3 p, int count);
    /// The top carried brick, taken off the stack; nullptr when it is empty.
    Block* PopBrick();
    /// Lets a carried brick fall to the ground, collectable again once it settles.
    void ReleaseBlock(Block& block);
    void SetRig(bool on);

    // --- Combat (actor_combat.cpp) ---
    /// The endless scan of `Level.Damageable` that keeps `DamagablesInRange`.
    Routine IlookForEnemy();
    /// The endless throwing routine.
    Routine ILookForAttack();
    /// `DamagablesInRange` sorted by distance; `Targeted` its first entry.
    void ReassignEnemy();
    /// A brick on the layer "Thrown" touched one of the fighter's triggers.
    void HitByBlock(Collider* other);
    /// An arrow touched one of the fighter's triggers: it hurts unless its castle is this
    /// fighter's.
    void HitByArrow(Collider& other);
    /// One hit: the damage roll, the knock-off, and at zero health the death.
    void GetDamage(bool notDrop, bool isEffectEnable, bool isLightening);
    float AttackRange() const;
    /// Moves the fighter by `offset` over a few frames, through its character controller when it
    /// has one (the hero), else by its transform (an enemy's agent follows).
    void Shove(const Vector3& offset);

    // --- Castles (actor_castles.cpp) ---
    /// Within `castle`'s current drop circle.
    bool IsInsideDropCircle(const Castle& castle) const;
    /// The sum of `StackCount` over every castle of the fighter, neutral or not.
    float GetBiggestCastle() const;
    /// The scan that feeds and captures the neutral castles the fighter stands in.
    Routine IlookForNeutralized();
    /// `castle` becomes this fighter's.
    void Capture(Castle& castle);
    /// Every owned castle turns neutral and white.
    void ReleaseCastles();
    /// The level (`castleIndex`) of each castle still standing in `Castles`, in list order.
    std::vector<int> CastleLevels() const;
    /// The place of element 0 of `Castles`, or nullptr.
    Transform* HomeCastlePlace() const;
    /// The archers of every castle's shown model dance (at a win).
    void DanceOnCastles() const;
    /// Element 0 of `Castles`, if it stands, knows this fighter as its holder.
    void HoldHomeCastle();
    /// The ballista of element 0 of `Castles` when that castle has reached level `fromLevel` and
    /// its ballista holds fewer than `bricks`; else nullptr.
    Transform* HomeBalistaShortOf(int fromLevel, int bricks) const;
    /// The place of the standing castle `index` of `Castles`.
    Transform* CastlePlace(std::size_t index) const;

    // --- Buffs (actor_buffs.cpp) ---
    /// Applies one power-up to the fighter; a dead enemy takes none.
    virtual void CollectableEffect(Collectabletype type);
    /// The buff routines; the caller starts them on the fighter. Each counts its buff's seconds
    /// down in game time, then ends the buff.
    Routine CheckSpeedUps();
    Routine CheckShieldUps();
    Routine CheckMagnet();
    Routine CheckLightingUps();
    /// Slows every other living fighter while it runs.
    Routine CheckSnailUps();
    /// Calls the meteor shower; ends a frame later.
    Routine CheckMeteor();
    /// Opens the power-up cards, unless the match has ended.
    void CheckQuestion();

private:
    // --- Life ---
    void StartHatOutline();

    // --- Kind ---
    /// Health ran out: the base fighter dies.
    virtual void OnHealthOut() { Die(); }
    /// A routine or tween of this fighter is waiting on: the agent of an enemy halts or resumes.
    virtual void SetWalking(bool /*on*/) {}
    /// The hero's joystick speed or an enemy's agent speed.
    virtual void SetMoveSpeed(float /*speed*/) {}
    /// A brick thrown at an enemy angers it.
    virtual void AngerOnHit() {}

    // --- Stack ---
    void SteadyStackRig();
    void UpdatePickUpRadius();
    void FlyToMagnet(Block& block, const Vector3& slot);

    // --- Combat ---
    /// The "Dodge" pop-up of a shielded fighter.
    void ShowShield() const;
    /// Keeps or drops a listed castle; true when it stays.
    bool KeepsCastle(Castle& castle) const;
    bool InRangeList(const IDamageable* d) const;
    void TryAddTarget(IDamageable& d, Actor* fighter, Castle* castle);
    /// Stands in its home castle's ballista drop circle (its flag is set).
    bool AtHomeBalista() const;
    /// Pops the top brick and sends it at `Targeted`; false when nothing could be thrown.
    bool Throw();
    void FlyOn(Block& block, const Vector3& dir);
    Routine AfterThrow();
    Routine SteadyAfterHit();
    Routine LightningStun();
    Routine Slide(Vector3 offset);
    void KnockOff();

    // --- Castles ---
    /// Element 0 of `Castles`, or nullptr.
    Castle* HomeCastle() const;
    void UpdateDropFlags();
    /// True when the brick captured the castle.
    bool PourIntoNeutral(Castle& castle);
    Routine AfterCapture();

    // --- Buffs ---
    void ApplyEffect(Collectabletype type);
    void Heal();
    /// Subtracts the frame time from `seconds` each frame until it is used up or a death ends
    /// the buffs of `epoch`.
    Routine RunDown(float& seconds, int epoch);
    void SetAnimatorSpeed(float speed);
    /// Marks or restores every other living fighter.
    void SlowOthers(bool slow);
    void EndSpeed();
    void EndShield();
    void EndMagnet(float radius);
    /// Sends the bricks still flying to the magnet on to their slots.
    void LandMagnetFlights();
    void EndCloud();
    void EndSnail();
    /// Every buff the fighter carries or casts ends; its own slow-down too.
    void EndBuffs();

    /// The pick-up radius the first running magnet noted.
    float magnetRestoreRadius_ = kMinPickUpRadius;
    /// Counts the deaths that ended every buff at once; a countdown started before one stops.
    int buffEpoch_ = 0;
};

}  // namespace game
