/*
 * Hands a touched brick to the fighter's Collect while that fighter exists and is alive, and
 * ignores colliders without a Block.
 */
#include "arena/actors/collector.h"

#include "arena/actors/actor.h"
#include "arena/pickups/block.h"
#include "engine/physics/collider.h"

namespace game {

void Collector::OnTriggerEnter(Collider* other) {
    game::Actor* actor = Actor.Get();
    if (actor == nullptr || !actor->isAlive || other == nullptr) return;
    if (auto* block = other->GetComponent<Block>()) actor->Collect(other, block);
}

}  // namespace game
