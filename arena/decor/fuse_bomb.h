// FuseBomb: a timed bomb placed in a level. One second after it first becomes active it arms
// (collider on, `domb` shown, its glow heating to `EmissionBlowColor` over 3 s), then explodes:
// every physics body within `radius` is thrown away from it (a ground brick let fall free first, a
// fighter slid out to the blast's edge by its own mover) and the bomb is destroyed. It deals no
// damage itself. `ring` is kept lying flat.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace game {

class Actor;

class FuseBomb : public MonoBehaviour {
public:
    static constexpr float kArmDelay = 1.f;
    static constexpr float kFuseSeconds = 3.f;
    static constexpr float kUpwardLift = 10.f;
    static constexpr float kEffectSeconds = 2.f;
    /// The material slot that glows.
    static constexpr int kGlowSlot = 1;

    Ref<GameObject> domb;
    Ref<GameObject> ring;
    float radius = 5.f;
    float powerForce = 800.f;
    float damagetoPlayer = 0.f;
    Color EmissionBlowColor{1.f, 0.25f, 0.05f, 1.f};
    Ref<engine::SphereCollider> Collider;
    Ref<engine::MeshRenderer> MeshRenderer;

    void Start() override;
    void Update() override;

private:
    Routine Fuse();
    void Arm();
    void Explode();
    /// Slides `fighter` straight away from `centre` to the blast's edge.
    void PushOut(Actor& fighter, const Vector3& centre) const;

    Tween glow_;
};

}  // namespace game
