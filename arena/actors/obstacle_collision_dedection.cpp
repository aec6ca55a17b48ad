/*
 * Turns a controller hit into a horizontal force at the contact point, so an off-centre hit can
 * also spin the body.
 */
#include "arena/actors/obstacle_collision_dedection.h"

#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/rigidbody.h"

namespace game {

void ObstacleCollisionDedectiıon::OnControllerColliderHit(
    const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody;
    if (body == nullptr || body->isKinematic()) return;
    const Vector3 direction = hit.moveDirection.normalized();
    // With weight 6 the scale is 60: a direction of (0.6, -0.8, 0) gives the force (36, 0, 0).
    const float scale = kForceScale * weight;
    body->AddForceAtPosition({direction.x * scale, 0.f, direction.z * scale}, hit.point);
}

}  // namespace game
