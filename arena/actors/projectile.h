// Projectile: an archer's arrow, from the effect pool. It hurts any fighter it touches other than
// the owner of the castle that shot it (the fighters' contact handlers apply the hit) and keeps
// flying until the match manager takes it back, 0.4 s after the shot.
#pragma once

#include "common/prelude.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/render/trail_renderer.h"

namespace game {

class Actor;
class Weapon;

class Projectile : public MonoBehaviour {
public:
    /// Where a returned arrow waits, out of the way under its pool.
    static constexpr Vector3 kRestPoint{0.04f, 0.33f, 1.667f};

    /// The arrow's trigger; its object carries the tag "Arrow".
    Ref<BoxCollider> collider;
    /// The owner of the castle that shot it.
    Ref<Actor> actorBelong;
    Ref<game::Weapon> weapon;
    Ref<TrailRenderer> trail;
    float initialtrailTime = 0.2f;
    bool isCollided = false;
    /// Played once per shot on the arrow's own sound source, when it has one.
    Ref<AudioClip> shotSFX;

    /// Points the arrow along `motion`; a step without motion has no direction and keeps the
    /// facing.
    void FaceAlong(const Vector3& motion);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Ref<AudioSource> source_;
    // The pool wakes every arrow once as it fills and puts it straight back: the sound waits
    // for the end of the frame, which only an arrow really shot is still out for.
    bool shotPending_ = false;
};

}  // namespace game
