/*
 * Copies the hero's y and z to this object and holds x at 0, so sideways movement is ignored.
 */
#include "arena/camera_input/player_follower.h"

#include "arena/actors/hero.h"
#include "engine/core/transform.h"

namespace game {

void PlayerFollower::Update() {
    const Hero* hero = Hero::Singleton();
    if (hero == nullptr) return;
    const Vector3 at = hero->transform()->position();
    transform()->SetPosition({0.f, at.y, at.z});
}

}  // namespace game
