/*
 * Presents one touching pair from the receiver's side. It stores pointers and a span without
 * owning them, and turns raw normals on request, so both receivers can share one contact array.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collision::Collision(Collider* self, Collider* other,
                     std::span<const physics_detail::RawContact> contacts, bool flipNormals,
                     Vector3 impulse, Vector3 relativeVelocity)
    : self_(self),
      other_(other),
      contacts_(contacts),
      flip_(flipNormals),
      impulse_(impulse),
      relativeVelocity_(relativeVelocity) {}

Rigidbody* Collision::rigidbody() const {
    return other_->attachedRigidbody();
}

GameObject* Collision::gameObject() const {
    Rigidbody* body = rigidbody();
    return body != nullptr ? body->gameObject() : other_->gameObject();
}

Transform* Collision::transform() const {
    return gameObject()->transform();
}

// The index is not checked. Raw normals point towards the pair's first collider, so for the second
// one flip_ turns (0, 1, 0) into (0, -1, 0).
ContactPoint Collision::GetContact(int index) const {
    const physics_detail::RawContact& raw = contacts_[static_cast<std::size_t>(index)];
    return {raw.point, flip_ ? -raw.normal : raw.normal, self_, other_, raw.separation};
}

}  // namespace engine
