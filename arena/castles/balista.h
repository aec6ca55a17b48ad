// Balista: a castle's ballista. Hidden until its castle first reaches level four, when the castle
// opens it. Its owner then builds it by pouring 20 bricks into it from its drop circle (the hero
// must stand still): the first 10 go into the build, the next 10 stay stacked on it as ammunition.
// Built, it turns toward the castle holding the most among the other living fighters' castles and
// asks for a shot every 2 s; the firing clip's event `Fire` lobs the top stacked brick, which takes
// 2 from the target when it comes within the target's drop circle. Further bricks poured stack up
// as more ammunition. A shot that meets no castle goes back to the brick pool where it lands.
#pragma once

#include <string>
#include <vector>

#include "arena/actors/pour_step.h"
#include "common/prelude.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace game {

class Actor;
class Block;
class Castle;

class Balista : public MonoBehaviour, public PourTarget {
public:
    static constexpr int kBuildBricks = 10;
    static constexpr int kFullCount = 20;
    static constexpr float kAimSeconds = 2.f;
    static constexpr float kJumpPower = 5.f;
    static constexpr float kStackSeconds = 0.5f;
    static constexpr float kShotSeconds = 1.f;
    static constexpr float kStackStep = 2.1f;
    static constexpr int kShotDamage = 2;
    static constexpr float kIndicatorLift = 2.2f;
    static constexpr float kEmptyLift = 3.f;

    /// Bricks poured while building (0 to 20), then the stacked ammunition.
    int StackCount = 0;
    Ref<Actor> ActorBelong;
    Ref<CapsuleCollider> ActualCollider;
    Ref<NavMeshObstacle> navmeshobs;
    Ref<SphereCollider> DropCollider;
    /// The body; material 1 takes the owner's colour.
    Ref<MeshRenderer> SkinnedRenderer;
    /// Material 1 of `renderer` and the material of `renderer2` take the owner's colour.
    Ref<MeshRenderer> renderer;
    Ref<MeshRenderer> renderer2;
    /// Carries the stacked ammunition.
    Ref<Transform> StackRig;
    bool isBelongToHero = false;
    /// Set on every other frame while the owner stands in the drop circle with bricks.
    bool isActorInsideDropArea = false;
    /// The stacked ammunition, top = last.
    std::vector<Ref<Block>> Stack;
    Ref<Castle> ToCastle;
    /// Radians per second.
    float rotateSpeed = 1.f;
    /// Plays the firing clip while the bool "Fire" is set; its event calls `Fire`.
    Ref<Animator> animator;
    /// A shot was asked for and its clip event has not come yet.
    bool isShooting = false;
    /// Built.
    bool isActiveted = false;
    /// Opened once; also set by the owner's death or a capture, so it never opens again.
    bool isInitialized = false;
    /// The build markers on the ground; element 0 is the build site, hidden once built.
    std::vector<Ref<MeshRenderer>> renderers;
    /// The build counter, "n/20".
    Ref<Text> tmp;
    /// Shown when the last stacked brick leaves; spawned the first time.
    Ref<GameObject> EmptyPopUp;
    /// The hero's first-ballista pointer, spawned when set up in the tutorial.
    Ref<GameObject> indicator;

    void Awake() override;
    void Update() override;

    /// Opens the ballista for building.
    void Initialize();
    /// The intake loop, started by `Initialize`.
    Routine ILookForPoorDown();
    /// Finishes the build.
    void Activate();
    /// The endless aiming routine, started by `Activate`.
    Routine CheckForFire();
    /// The firing clip's event: lobs the top stacked brick at the target.
    void Fire();
    void DeActivate();

    Actor* PourOwner() const override;
    /// The owner is inside with bricks; the hero must also stand still.
    bool ReadyToPour(const Actor& owner) const override;
    void TakePouredBrick(Actor& owner) override { TakeBrick(owner); }

private:
    bool OwnerAlive() const;
    void UpdateDropFlag();
    void ChooseTarget();
    /// Takes the owner's top brick into the build or onto the stack.
    void TakeBrick(Actor& owner);
    /// Puts `block` on the ammunition stack at slot `slot` (1 the lowest).
    void StackBrick(Block& block, int slot);
    void ShowCount();
    void ShowEmpty();
    /// The shot's test at each step of its flight: within the target's drop circle it hits.
    void ShotLands(Block& block);
    Routine BuildFollowUp();
    void TintWithOwner();
};

}  // namespace game
