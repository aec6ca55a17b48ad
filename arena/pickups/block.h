// Block: a brick. Every brick of a match comes from the brick pool and goes back to it.
//
//   state     body       collider  layer                       left by
//   pooled    inactive   on                                    a spawn
//   ground    kinematic  on        "Stones"                    a fighter's collector
//   carried   kinematic  off       (the carrier's)             thrown, dropped, poured
//   flying    dynamic    on        "Thrown" / "UnCollectable"  coming to rest, a castle, a fighter
//
// A brick given back to the pool (deactivated) has its running tweens killed, is made a ground
// brick again and leaves the level's ground list, so a pooled brick never moves, is never counted
// twice and is collectable when reused. A pooled brick ignores contacts still queued for it.
#pragma once

#include "arena/pickups/i_collect_notifier.h"
#include "common/prelude.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace game {

class Actor;
class Level;

class Block : public MonoBehaviour, public ICollectNotifier {
public:
    /// A brick's local scale in a stack.
    static constexpr Vector3 kStackScale{0.495f, 0.18f, 0.629f};
    static constexpr float kCollectSeconds = 0.3f;
    static constexpr float kCollectJumpPower = 2.f;
    static constexpr int kCastleHitDamage = 2;
    /// A loose brick this far below the ground has left the arena: it goes back to the pool.
    static constexpr float kLostDepth = -50.f;
    static constexpr float kBurstSeconds = 3.f;

    Ref<BoxCollider> collider;
    Ref<MeshRenderer> renderer;
    Ref<Rigidbody> rb;
    Tween tween;
    Tween ThrowTween;
    Event<Actor*> _OnCollect;
    bool isBelongToHero = false;

    Transform* transform() const override { return MonoBehaviour::transform(); }
    Event<Actor*>& OnCollect() override { return _OnCollect; }

    /// The jump into `TargetMove` (local to the brick's new parent, the stack carrier), in the
    /// collector's colour; raises `OnCollect` once. `height` is not used.
    void Collect(Vector3 TargetMove, Color color, float height, Actor* ACTOR);
    /// Neutral again: not the hero's, and the level's brick material.
    void SetBackToLevelMat();
    /// Layer "Stones", kinematic, collider on.
    void MakeGroundBrick();
    /// Its own material instance with the clear brick properties, tinted `color`.
    void Paint(const Color& color);
    /// Kills the collect and throw motions.
    void KillTweens();
    /// Deactivated, back to the brick pool, kinematic; its motions killed first.
    void ReturnToPool();

    /// The brick-burst effect at `at`, in the brick's colour, gone after 3 s.
    void Burst(const Vector3& at) const;

    /// The level whose ground list this brick joins while it lies there.
    void JoinLevel(Level* level);
    /// Thrown by `thrower`, whom it spares until its flight ends.
    void ThrownBy(Actor& thrower);
    /// Its flight is over, however it ended: from now on it can hurt its thrower like any brick.
    void EndFlight();
    /// A ground brick's body falls free, layer "UnCollectable", until it settles again.
    void Loosen();

    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;

private:
    void HitCastle();

    Ref<Level> level_;
    Ref<Actor> thrower_;
};

}  // namespace game
