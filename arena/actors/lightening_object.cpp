/*
 * Copies the target's position onto the end point each frame and again in Aim and Fire, so the
 * bolt triggers with a current end position.
 */
#include "arena/actors/lightening_object.h"

namespace game {

void LighteningObject::Update() {
    FollowTarget();
}

void LighteningObject::FollowTarget() {
    if (target && End) End->SetPosition(target->position());
}

void LighteningObject::Aim(Transform* aim) {
    target = aim;
    if (LightningPrefab) LightningPrefab->endTransform = End;
    FollowTarget();
}

void LighteningObject::Fire() {
    FollowTarget();
    if (LightningPrefab) LightningPrefab->Trigger();
}

}  // namespace game
