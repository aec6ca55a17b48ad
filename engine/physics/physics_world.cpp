#include "engine/physics/physics_world.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/library_clock.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// What the pair rules need to know about one side of a pair.
struct Side {
    int layer;
    const Rigidbody* body;  // the body it belongs to, if any
    bool trigger;
    bool moving;   // has a body or is a controller: may raise trigger messages
    bool dynamic;  // a dynamic body's compound
    bool ignored;  // a controller with detectCollisions off
};

// Bits of a standalone object's user index 2, cached when it is made.
enum StandaloneFlags { kIgnoredController = 1 };

Side SideOf(const btCollisionObject* object) {
    if (object->getUserIndex() == PhysicsWorld::kBodyObject) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        return {body->gameObject()->layer, body, false, true, !body->isKinematic(), false};
    }
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return {collider->gameObject()->layer,
            collider->attachedRigidbody(),
            collider->isTrigger(),
            object->isKinematicObject(),
            false,
            (object->getUserIndex2() & kIgnoredController) != 0};
}

void ClearChanged(Transform& transform) {
    if (!transform.hasChanged) return;
    // Reading the pose first leaves the transform clean, so later moves mark it again.
    transform.position();
    transform.hasChanged = false;
}

// Wakes the sleeping bodies a static object may pair with (kinematic ones too, hence forced).
// Bullet narrowphases no pair of two sleeping sides, and a static object never wakes what it
// touches the way a kinematic one does.
class SleeperWaker final : public btBroadphaseAabbCallback {
public:
    SleeperWaker(const PhysicsWorld& world, const btCollisionObject& mover)
        : world_(world), mover_(mover) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!other->isActive() && world_.ShouldPair(&mover_, other)) other->activate(true);
        return true;
    }

private:
    const PhysicsWorld& world_;
    const btCollisionObject& mover_;
};

constexpr std::array<const char*, 6> kDefaultLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(
          std::make_unique<physics_detail::FilteringDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      pairFilter_(*this),
      engine_(engine) {
    world_->setGravity(ToBt(gravity_));
    // Sleeping and static objects keep their boxes; moved ones are refreshed where they move.
    world_->setForceUpdateAllAabbs(false);
    // Kinematic-against-static pairs are how moved triggers meet static colliders.
    dispatcher_->setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    collisionMatrix_.fill(~0u);
    std::copy(kDefaultLayerNames.begin(), kDefaultLayerNames.end(), layerNames_.begin());
    // Inside a fixed step deltaTime is that step's length, even when FixedUpdate just changed
    // fixedDeltaTime for the steps to come.
    hookId_ = engine_.AddHook(FramePhase::FixedStep, [this] { Step(Time::deltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveHook(hookId_);
}

// ---- Membership ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.serial_ = nextSerial_++;
    colliders_.push_back({&collider, collider.transform()});
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    Detach(collider);
    std::erase_if(colliders_, [&](const auto& member) { return member.component == &collider; });
    collider.serial_ = 0;
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider.serial_ == 0) return;
    Detach(collider);
    Attach(collider);
}

bool PhysicsWorld::BodyMayHaveChanged(Collider& collider) {
    if (collider.bodyFoundAt_ == Transform::ParentChanges()) return false;
    if (FindBody(collider) != collider.body_) return true;
    collider.bodyFoundAt_ = Transform::ParentChanges();
    return false;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    for (Transform* node = collider.transform(); node != nullptr; node = node->parent())
        if (auto* body = node->gameObject()->GetComponent<Rigidbody>(); body && body->inWorld_)
            return body;
    return nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    collider.body_ = FindBody(collider);
    collider.bodyFoundAt_ = Transform::ParentChanges();
    collider.shapeScale_ = collider.transform()->lossyScale();
    collider.shape_ = collider.MakeShape(collider.shapeScale_);
    collider.controller_ = dynamic_cast<CharacterController*>(&collider) != nullptr;
    if (collider.body_ != nullptr && !collider.isTrigger_ && !collider.controller_)
        JoinCompound(*collider.body_, collider);
    else
        MakeStandalone(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (collider.childIndex_ >= 0) {
        LeaveCompound(*collider.body_, collider);
    } else if (collider.object_) {
        LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                            [&] { world_->removeCollisionObject(collider.object_.get()); });
        collider.object_.reset();
        if (collider.body_ != nullptr) {
            std::erase(collider.body_->followers_, &collider);
            UpdateParking(*collider.body_);
        }
    }
    collider.shape_.reset();
    collider.body_ = nullptr;
}

void PhysicsWorld::MakeStandalone(Collider& collider) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setWorldTransform(ToBt(collider.WorldCenter(), collider.WorldRotation()));
    object->setUserPointer(&collider);
    object->setUserIndex(kColliderObject);
    const bool moving = collider.body_ != nullptr || collider.controller_;
    const bool ignored =
        collider.controller_ && !static_cast<CharacterController&>(collider).detectCollisions();
    object->setUserIndex2(ignored ? kIgnoredController : 0);
    int flags =
        moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Moving ones stay awake so they meet sleeping bodies; static ones sleep like Bullet's own.
    object->forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep, [&] {
        world_->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    });
    // A static one added among sleeping bodies (or re-made in place after a rescale) must meet
    // them, or it would lose the touches it had.
    const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
    if (!moving) WakeSleepersIn(*object, proxy.m_aabbMin, proxy.m_aabbMax);
    collider.object_ = std::move(object);
    if (collider.body_ != nullptr) {
        collider.body_->followers_.push_back(&collider);
        UpdateParking(*collider.body_);
    }
}

btTransform PhysicsWorld::LocalPoseInBody(const Rigidbody& body, const Collider& collider) {
    const Transform& frame = *body.transform();
    const Quaternion inverse = Quaternion::Inverse(frame.rotation());
    return ToBt(inverse * (collider.WorldCenter() - frame.position()),
                inverse * collider.WorldRotation());
}

void PhysicsWorld::JoinCompound(Rigidbody& body, Collider& collider) {
    dispatcher_->Touch(*body.body_);  // its contacts may now name other children
    collider.childIndex_ = static_cast<int>(body.colliders_.size());
    body.colliders_.push_back(&collider);
    const btTransform pose = LocalPoseInBody(body, collider);
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                        [&] { body.compound_->addChildShape(pose, collider.shape_.get()); });
    RefreshBody(body);
}

void PhysicsWorld::LeaveCompound(Rigidbody& body, Collider& collider) {
    dispatcher_->Touch(*body.body_);
    // Bullet moves the last child into the freed slot; mirror it.
    const auto index = static_cast<std::size_t>(collider.childIndex_);
    body.compound_->removeChildShapeByIndex(collider.childIndex_);
    body.colliders_[index] = body.colliders_.back();
    body.colliders_[index]->childIndex_ = collider.childIndex_;
    body.colliders_.pop_back();
    collider.childIndex_ = -1;
    RefreshBody(body);
}

void PhysicsWorld::ChooseBodyShape(Rigidbody& body) {
    btCollisionShape* shape = body.compound_.get();
    if (body.colliders_.size() == 1) {
        const Collider& only = *body.colliders_.front();
        const Transform* pivot = body.transform();
        if (only.transform() == pivot && only.center() == Vector3::zero &&
            only.WorldRotation() == pivot->rotation())
            shape = body.compound_->getChildShape(0);
    }
    btRigidBody& rigid = *body.body_;
    if (rigid.getCollisionShape() == shape) return;
    rigid.setCollisionShape(shape);
    // The pairs' algorithms were made for the old shape.
    if (btBroadphaseProxy* proxy = rigid.getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    ChooseBodyShape(body);
    body.ApplyMassAndFlags();
    body.ApplyDetectionMode();
    UpdateParking(body);
    if (body.inWorld_ && !body.parked_) {
        LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                            [&] { world_->updateSingleAabb(body.body_.get()); });
        body.body_->activate();
    }
}

bool PhysicsWorld::ShouldPark(const Rigidbody& body) {
    return body.inWorld_ && body.isKinematic_ && body.colliders_.empty() && body.followers_.empty();
}

void PhysicsWorld::UpdateParking(Rigidbody& body) {
    const bool park = ShouldPark(body);
    if (park == body.parked_) return;
    btRigidBody& rigid = *body.body_;
    body.parked_ = park;
    if (park) {
        LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                            [&] { world_->removeRigidBody(&rigid); });
        body.parkedAt_ = body.transform()->position();
        body.parkedVelocity_ = FromBt(rigid.getLinearVelocity());
        return;
    }
    // Back where its Transform is now, moving as it was carried (a dropped stack topples as it
    // would have in the world).
    const btTransform pose = ToBt(body.transform()->position(), body.transform()->rotation());
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rigid.setLinearVelocity(ToBt(body.parkedVelocity_));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    AddToWorld(rigid);
    body.ApplyGravity();
}

void PhysicsWorld::AddToWorld(btRigidBody& rigid) {
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep, [&] {
        world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter,
                             btBroadphaseProxy::AllFilter);
    });
}

void PhysicsWorld::TrackParkedBodies(float deltaTime) {
    if (deltaTime <= 0.f) return;
    for (const auto& [body, transform] : bodies_) {
        if (!body->parked_) continue;
        const Vector3 at = transform->position();
        body->parkedVelocity_ = (at - body->parkedAt_) / deltaTime;
        body->parkedAt_ = at;
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    const btTransform pose = ToBt(body.transform()->position(), body.transform()->rotation());
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    body.ApplyMassAndFlags();
    AddToWorld(rigid);
    body.inWorld_ = true;
    body.ApplyGravity();
    bodies_.push_back({&body, body.transform()});
    // Colliders already in the world below this body move into it.
    scratch_.clear();
    body.GetComponentsInChildren(scratch_);
    for (Collider* collider : scratch_)
        if (collider->serial_ != 0 && FindBody(*collider) == &body) RebuildCollider(*collider);
    RefreshBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!body.parked_) world_->removeRigidBody(body.body_.get());
    body.parked_ = false;
    body.inWorld_ = false;
    std::erase_if(bodies_, [&](const auto& member) { return member.component == &body; });
    scratch_.assign(body.colliders_.begin(), body.colliders_.end());
    scratch_.insert(scratch_.end(), body.followers_.begin(), body.followers_.end());
    // Colliders that stay in the world become static or join an outer body; the others are
    // about to leave it themselves.
    for (Collider* collider : scratch_) {
        Detach(*collider);
        if (collider->isActiveAndEnabled()) Attach(*collider);
    }
}

void PhysicsWorld::ReinsertBody(Rigidbody& body) {
    if (body.parked_) {
        body.ApplyMassAndFlags();
        UpdateParking(body);
        return;
    }
    world_->removeRigidBody(body.body_.get());
    body.ApplyMassAndFlags();
    world_->addRigidBody(body.body_.get(), btBroadphaseProxy::DefaultFilter,
                         btBroadphaseProxy::AllFilter);
    body.ApplyGravity();
    for (Collider* follower : body.followers_) RebuildCollider(*follower);
    UpdateParking(body);
}

// ---- Rules -----------------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(object->getUserPointer());
    const auto& children = static_cast<Rigidbody*>(object->getUserPointer())->colliders_;
    if (children.empty()) return nullptr;
    const bool valid = childIndex >= 0 && childIndex < static_cast<int>(children.size());
    return children[valid ? static_cast<std::size_t>(childIndex) : 0];
}

bool PhysicsWorld::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    if (a->getUserPointer() == nullptr || b->getUserPointer() == nullptr) return true;  // queries
    const Side first = SideOf(a);
    const Side second = SideOf(b);
    if (first.ignored || second.ignored) return false;
    if (first.body != nullptr && first.body == second.body) return false;
    if (!LayersCollide(first.layer, second.layer)) return false;
    if (first.trigger || second.trigger) return first.moving || second.moving;
    return first.dynamic || second.dynamic;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return true;
    return (collisionMatrix_[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    const auto row1 = static_cast<std::size_t>(layer1);
    const auto row2 = static_cast<std::size_t>(layer2);
    if (collide) {
        collisionMatrix_[row1] |= 1u << layer2;
        collisionMatrix_[row2] |= 1u << layer1;
    } else {
        collisionMatrix_[row1] &= ~(1u << layer2);
        collisionMatrix_[row2] &= ~(1u << layer1);
    }
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    gravity_ = value;
    world_->setGravity(ToBt(value));
    for (const auto& member : bodies_)
        member.component->ApplyGravity();  // Bullet only updates awake ones
}

// ---- Step ------------------------------------------------------------------------------------

void PhysicsWorld::Step(float deltaTime) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    TrackParkedBodies(deltaTime);
    PushMovedTransforms();
    for (const auto& member : bodies_)
        member.component->stepStartVelocity_ = FromBt(member.component->body_->getLinearVelocity());
    const auto bulletStart = Clock::now();
    world_->stepSimulation(deltaTime, 0);
    const auto bulletEnd = Clock::now();
    FinishBodies();
    contacts_.Gather(*dispatcher_);
    stats_.bullet = std::chrono::duration<double>(bulletEnd - bulletStart).count();
    contacts_.Dispatch();
    stats_.total = std::chrono::duration<double>(Clock::now() - start).count();
}

void PhysicsWorld::SyncTransforms() {
    PushMovedTransforms();
}

void PhysicsWorld::PushMovedTransforms() {
    // A collider shares its Transform with its body when both sit on one object, so flags are
    // cleared only once everything has been pushed.
    moved_.clear();
    for (const auto& [body, transform] : bodies_) {
        if (!transform->hasChanged) continue;
        if (!body->parked_) PushBody(*body);
        moved_.push_back(transform);
    }
    for (const auto& [collider, transform] : colliders_) {
        if (!transform->hasChanged) continue;
        if (collider->shape_) PushCollider(*collider);
        moved_.push_back(transform);
    }
    for (Transform* transform : moved_) ClearChanged(*transform);
}

void PhysicsWorld::PushBody(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    const Transform& transform = *body.transform();
    const btTransform pose = ToBt(transform.position(), transform.rotation());
    rigid.setWorldTransform(pose);
    // A kinematic body keeps its previous interpolation pose: Bullet derives its velocity from
    // the difference, which is what pushes dynamic bodies out of its way.
    if (!body.isKinematic_) rigid.setInterpolationWorldTransform(pose);
    rigid.activate(true);
    body.pushed_ = true;
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                        [&] { world_->updateSingleAabb(&rigid); });
}

void PhysicsWorld::PushCollider(Collider& collider) {
    // A collider on its body's own object always belongs to it; any other may have been
    // re-parented into or out of a body, which only a re-parenting since the last look can do.
    const bool onBodyObject =
        collider.body_ != nullptr && collider.transform() == collider.body_->transform();
    if (collider.transform()->lossyScale() != collider.shapeScale_ ||
        (!onBodyObject && BodyMayHaveChanged(collider))) {
        RebuildCollider(collider);
        return;
    }
    if (collider.childIndex_ < 0) {
        SyncStandalone(collider);
        return;
    }
    Rigidbody& body = *collider.body_;
    if (collider.transform() == body.transform()) return;  // moves with the body
    const btTransform pose = LocalPoseInBody(body, collider);
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep, [&] {
        body.compound_->updateChildTransform(collider.childIndex_, pose);
        world_->updateSingleAabb(body.body_.get());
    });
}

void PhysicsWorld::SyncStandalone(Collider& collider) {
    btCollisionObject* object = collider.object_.get();
    if (object == nullptr) return;
    const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
    btVector3 min = proxy.m_aabbMin;
    btVector3 max = proxy.m_aabbMax;
    const btTransform pose = ToBt(collider.WorldCenter(), collider.WorldRotation());
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep, [&] {
        object->setWorldTransform(pose);
        world_->updateSingleAabb(object);
    });
    if (!object->isStaticObject()) return;
    // Where it was as well as where it is: sleeping bodies it left have pairs to end.
    min.setMin(proxy.m_aabbMin);
    max.setMax(proxy.m_aabbMax);
    WakeSleepersIn(*object, min, max);
}

void PhysicsWorld::WakeSleepersIn(const btCollisionObject& object, const btVector3& min,
                                  const btVector3& max) {
    SleeperWaker waker(*this, object);
    LibraryClock::Timed(LibraryClock::Use::PhysicsUpkeep,
                        [&] { broadphase_->aabbTest(min, max, waker); });
}

void PhysicsWorld::FinishBodies() {
    for (const auto& member : bodies_) {
        Rigidbody& body = *member.component;
        const bool moved = std::exchange(body.pushed_, false);
        if (body.isKinematic_)
            SettleKinematicBody(body, moved);
        else
            WriteBackBody(body);
    }
}

void PhysicsWorld::SettleKinematicBody(Rigidbody& body, bool moved) {
    btRigidBody& rigid = *body.body_;
    if (moved || !rigid.isActive()) return;
    // Still for a whole step: Bullet has just seen it at rest, so it leaves no velocity behind
    // for the bodies that touch it while it sleeps.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WriteBackBody(Rigidbody& body) {
    const btRigidBody& rigid = *body.body_;
    if (!rigid.isActive()) return;
    const btTransform& pose = rigid.getWorldTransform();
    Transform& transform = *body.transform();
    transform.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    ClearChanged(transform);
    for (Collider* follower : body.followers_) SyncStandalone(*follower);
}

}  // namespace engine
