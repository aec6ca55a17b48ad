/*
 * Gathers a pile's bricks by overlapping its sphere in world space and re-parenting each hit.
 */
#include "arena/pickups/pile.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game {

int Pile::GetBlocks() {
    if (!collider) return 0;
    // The collider's radius is local: 2 at an x scale of 1.5 searches 3 units.
    const float radius = collider->radius() * collider->transform()->lossyScale().x;
    const auto found = Physics::OverlapSphere(transform()->position(), radius, BlockLayer,
                                              QueryTriggerInteraction::Ignore);
    for (Collider* brick : found) brick->transform()->SetParent(transform());
    return static_cast<int>(found.size());
}

}  // namespace game
