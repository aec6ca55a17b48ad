// Enemy: an AI fighter moved by a navigation-mesh agent. It decides only at a few moments
// (kick-off, each pick-up, arrival, a lost target, a bump); between them the agent walks it to its
// destination: a brick to collect, one of its castles or its ballista to build.
#pragma once

#include "arena/actors/actor.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/off_screen_indicator.h"

namespace game {

class Hero;
class ICollectNotifier;

class Enemy : public Actor {
public:
    static constexpr float kArrivalDistance = 0.5f;
    static constexpr float kAngerPerFrame = 0.1f;
    static constexpr float kChaseRadius = 15.f;
    static constexpr float kChaseAngle = 30.f;
    static constexpr float kChaseGain = 0.001f;
    static constexpr float kChaseLoss = 0.03f;
    static constexpr float kMinSpeed = 8.f;
    static constexpr float kMaxSpeed = 14.f;
    static constexpr float kSearchRadius = 5.f;
    static constexpr int kStackToBuild = 10;

    Ref<game::Hero> Hero;
    Ref<NavMeshAgent> agent;
    /// The arrow at the screen edge pointing to the enemy while the camera cannot see it.
    Ref<OffScreenIndicator> offScreenIndicator;
    /// The brick the enemy heads for.
    Ref<Block> NavTarget;
    bool iscollectingBack = false;
    float anger = 0.f;
    bool isStopped = false;
    /// The layers the nearby-brick search sweeps.
    int blockLayer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Collect(Collider* other, Block* block) override;
    void Die() override;

    /// Draws and puts on the enemy's costume, better the higher the saved level.
    void SetCostume();
    /// Draws and puts on the enemy's hat; without one the plain hat takes the enemy's colour.
    void SetHat();
    /// Sends the enemy to a random brick on the ground.
    void GoBackToCollect() override;
    /// Drops its stack after a bump; with `backPermille` in 1000 it walks back to one of the bricks
    /// (at `height`), otherwise it goes collecting.
    void DropAndWalkBack(int backPermille, float height);
    /// Walks back to a brick it dropped; the caller starts it on the enemy.
    Routine CollectectBackDroped(Vector3 target);
    /// The endless attack phases.
    Routine LookForAttack();
    /// Halts the agent while a castle takes its bricks.
    void StopForPour() override;
    /// Lets a halted agent go on.
    void ResumeAfterPour() override;

private:
    void OnKickOff();
    void HeadFor(Block& brick);
    void HeadHome();
    /// A ground brick drawn at random as the target; false when none lies on the ground.
    bool DrawGroundBrick();
    Block* NearbyBrick() const;
    void Bump(Actor& other) override;
    /// The fighter's contacts, then an active power-up it touched.
    void OnTriggerEnter(Collider* other) override;
    void RetuneSpeed();
    void SetDestination(const Vector3& target);
    /// The agent's speed.
    void SetMoveSpeed(float speed) override;
    /// A dead enemy's agent stays off.
    void SetWalking(bool on) override;
    void AngerOnHit() override;

    HandlerKey kickOff_;
};

}  // namespace game
