// Engine-internal: the Bullet world behind colliders, bodies and queries, one per Engine (an
// EngineService made on first use). Game code talks to Physics, the components and LayerMask.
//
// Each fixed step (FramePhase::FixedStep): moved Transforms are pushed to Bullet, Bullet steps,
// awake dynamic bodies write their poses back (their Transforms' hasChanged is cleared again so
// they are not pushed back), then the contact tracker sends trigger and collision messages.
//
// Bullet objects: a static or trigger collider, and a controller, own a btCollisionObject; a body
// owns a btRigidBody whose compound shape holds its non-trigger colliders. The user pointer of a
// world object is its Collider (user index kColliderObject) or Rigidbody (kBodyObject).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector3.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_tracker.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class CharacterController;

class PhysicsWorld final : public EngineService {
public:
    enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };
    /// Timings of the last step, seconds (for profiling).
    struct StepStats {
        double total = 0.0;
        double bullet = 0.0;  // inside btDiscreteDynamicsWorld::stepSimulation
    };

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// The running engine's world, made on first use.
    static PhysicsWorld& Get() { return Engine::Instance().Service<PhysicsWorld>(); }
    /// The world if one was made, else nullptr (components leaving at shutdown use this).
    static PhysicsWorld* Existing() {
        return Engine::HasInstance() ? Engine::Instance().FindService<PhysicsWorld>() : nullptr;
    }

    // Membership, driven by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// Re-makes a collider's Bullet side after a size, scale, trigger or mode change.
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Re-inserts a body after a kinematic change (Bullet caches it per world entry).
    void ReinsertBody(Rigidbody& body);
    /// Recomputes mass, inertia and continuous-detection sizes after the compound changed.
    void RefreshBody(Rigidbody& body);
    /// Moves a collider's own world object to its Transform now; a static one wakes the sleeping
    /// bodies around its old and new place, so the next step sees what it reached or left.
    void SyncStandalone(Collider& collider);

    void Step(float deltaTime);
    void SyncTransforms();
    const StepStats& lastStepStats() const { return stats_; }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& value);
    bool queriesHitTriggers = true;
    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);
    std::array<std::string, 32>& layerNames() { return layerNames_; }

    /// The collider behind a world object and, for bodies, the compound child index.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
    btDiscreteDynamicsWorld& world() { return *world_; }

private:
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void JoinCompound(Rigidbody& body, Collider& collider);
    void LeaveCompound(Rigidbody& body, Collider& collider);
    void MakeStandalone(Collider& collider);
    /// Wakes the sleeping bodies inside [min, max] that may pair with a static `object`.
    void WakeSleepersIn(const btCollisionObject& object, const btVector3& min,
                        const btVector3& max);
    static btTransform LocalPoseInBody(const Rigidbody& body, const Collider& collider);
    /// A body whose one collider sits at its pivot collides through that collider's own shape:
    /// Bullet's compound path costs several times more per pair.
    void ChooseBodyShape(Rigidbody& body);
    static Rigidbody* FindBody(const Collider& collider);
    /// Whether a re-parenting moved `collider` under another body (or out of its own).
    static bool BodyMayHaveChanged(Collider& collider);
    /// A kinematic body with no collider and no follower meets nothing: it leaves Bullet's world
    /// (a carried brick then costs no broadphase work or pose push) until a collider joins it.
    static bool ShouldPark(const Rigidbody& body);
    void UpdateParking(Rigidbody& body);
    void AddToWorld(btRigidBody& rigid);
    /// Keeps the velocity a parked body's carrier gives it, for when it rejoins the world.
    void TrackParkedBodies(float deltaTime);
    void PushMovedTransforms();
    void PushBody(Rigidbody& body);
    void PushCollider(Collider& collider);
    /// Dynamic bodies write their poses back; kinematic ones not moved in the step go to sleep.
    void FinishBodies();
    static void SettleKinematicBody(Rigidbody& body, bool moved);
    void WriteBackBody(Rigidbody& body);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<physics_detail::FilteringDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    physics_detail::PairFilter pairFilter_;
    physics_detail::ContactTracker contacts_;

    // A member with its Transform at hand: the pose push looks at every one each step.
    template <typename T>
    struct Member {
        T* component;
        Transform* transform;
    };
    std::vector<Member<Collider>> colliders_;
    std::vector<Member<Rigidbody>> bodies_;
    std::vector<Transform*> moved_;   // pushed in this step, to mark clean afterwards
    std::vector<Collider*> scratch_;  // reused while colliders move between bodies
    uint32_t nextSerial_ = 1;
    Vector3 gravity_{0.f, -9.81f, 0.f};
    std::array<uint32_t, 32> collisionMatrix_;  // bit j of row i: layers i and j collide
    std::array<std::string, 32> layerNames_;
    StepStats stats_;
    Engine& engine_;
    int hookId_ = 0;
};

}  // namespace engine
