/*
 * Passes a trigger contact on to the linked fighter, ignoring colliders that sit on this same
 * object.
 */
#include "arena/actors/hit_box.h"

#include "arena/actors/actor.h"
#include "engine/physics/collider.h"

namespace game {

void HitBox::OnTriggerEnter(Collider* other) {
    game::Actor* actor = Actor.Get();
    if (actor == nullptr || other == nullptr || other->gameObject() == gameObject()) return;
    actor->OnTriggerEnter(other);
}

}  // namespace game
