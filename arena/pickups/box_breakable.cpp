/*
 * A hard contact and the per-frame speed check are separate triggers that both lead to
 * `FallApart`, which acts once.
 */
#include "arena/pickups/box_breakable.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

void BoxBreakable::OnCollisionEnter(const Collision& collision) {
    // The integer draw gives 0 to 9, so 6, 7, 8 and 9 break it.
    if (collision.impulse().magnitude() > kBreakImpulse && Random::Range(0, 10) >= 6) FallApart();
}

void BoxBreakable::Update() {
    if (rb && rb->velocity().magnitude() > kBreakSpeed) FallApart();
}

void BoxBreakable::FallApart() {
    if (fallen_) return;
    fallen_ = true;
    // Works on a copy, because detaching a piece changes the child list.
    const std::vector<Transform*> pieces = transform()->children();
    for (Transform* piece : pieces) {
        piece->SetParent(nullptr, true);
        piece->gameObject()->AddComponent<Rigidbody>();
    }
    Destroy(gameObject());
}

}  // namespace game
