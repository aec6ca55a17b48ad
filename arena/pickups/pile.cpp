/*
 * Collects the bricks lying in a pile's sphere as its children and records where the children lie;
 * a brick that is not yet a child has to be gathered first for its position to be recorded.
 */
#include "arena/pickups/pile.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game {

int Pile::GetBlocks() {
    if (!collider) return 0;
    // Only the x scale counts: radius 2 under a world scale of 3 searches 6 units.
    const float radius = collider->radius() * collider->transform()->lossyScale().x;
    const auto found = Physics::OverlapSphere(transform()->position(), radius, BlockLayer,
                                              QueryTriggerInteraction::Ignore);
    for (Collider* brick : found) brick->transform()->SetParent(transform());
    return static_cast<int>(found.size());
}

void Pile::GetPositions() {
    const std::vector<Transform*> bricks = transform()->children();
    if (bricks.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    positions.clear();
    for (const Transform* brick : bricks) positions.push_back(brick->position());
}

}  // namespace game
