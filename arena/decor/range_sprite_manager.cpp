/*
 * Copies the target's position every frame; without a target the sprite stays put.
 */
#include "arena/decor/range_sprite_manager.h"

namespace game {

void RangeSpriteManager::Update() {
    if (Target) transform()->SetPosition(Target->position() + Vector3::up * kLift);
}

}  // namespace game
