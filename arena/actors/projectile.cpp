/*
 * Readies a pooled arrow on each enable and quiets it on disable; OnEnable arms the shot sound and
 * LateUpdate plays it, unless OnDisable came in between.
 */
#include "arena/actors/projectile.h"

#include "engine/core/transform.h"

namespace game {

void Projectile::FaceAlong(const Vector3& motion) {
    const Vector3 heading = motion.normalized();
    if (heading.sqrMagnitude() > 0.f) transform()->SetForward(heading);
}

void Projectile::Awake() {
    source_ = GetComponent<AudioSource>();
}

void Projectile::Start() {
    if (trail) trail->time = initialtrailTime;
}

void Projectile::OnEnable() {
    if (collider) collider->SetEnabled(true);
    isCollided = false;
    if (trail) {
        // Drops the old points, or the trail would streak from the arrow's previous place to the
        // new one.
        trail->Clear();
        trail->time = initialtrailTime;
    }
    shotPending_ = shotSFX && source_;
}

void Projectile::LateUpdate() {
    if (!shotPending_) return;
    shotPending_ = false;
    if (source_ && shotSFX) source_->PlayOneShot(shotSFX.Get());
}

void Projectile::OnDisable() {
    shotPending_ = false;
    if (trail) trail->time = 0.f;
    transform()->SetLocalPosition(kRestPoint);
}

}  // namespace game
