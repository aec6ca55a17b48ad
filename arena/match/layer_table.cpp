#include "arena/match/layer_table.h"

#include <array>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr int kFirstSlot = 8;
constexpr std::array kNames{"Stones",  "UnCollectable", "Thrown",  "Castle",
                            "DeadAI",  "Collector",     "HitBox",  "Fighter",
                            "PowerUp", "NearMiss",      "Boundary"};

}  // namespace

void LayerTable::Apply() {
    using engine::LayerMask;
    using engine::Physics;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        LayerMask::SetLayerName(kFirstSlot + static_cast<int>(i), kNames[i]);
    const int collector = LayerMask::NameToLayer("Collector");
    const int stones = LayerMask::NameToLayer("Stones");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(collector, layer, layer != stones);
    // Fighters' hit boxes meet each other (bumps), bricks in flight and power-ups.
    const int hitBox = LayerMask::NameToLayer("HitBox");
    const int thrown = LayerMask::NameToLayer("Thrown");
    const int powerUp = LayerMask::NameToLayer("PowerUp");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(hitBox, layer,
                                      layer != hitBox && layer != thrown && layer != powerUp);
    // A pick-up is met by hit boxes only.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(powerUp, layer, layer != hitBox);
    // The hero's near-miss ring is met by arrows only.
    const int nearMiss = LayerMask::NameToLayer("NearMiss");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(nearMiss, layer, layer != thrown);
    // A fighter's own body meets the ground, obstacles and castles, and walks through bricks.
    const int fighter = LayerMask::NameToLayer("Fighter");
    for (const char* other : {"Stones", "UnCollectable", "Thrown", "Fighter"})
        Physics::IgnoreLayerCollision(fighter, LayerMask::NameToLayer(other));
    const int deadAI = LayerMask::NameToLayer("DeadAI");
    // The arena's edge holds the fighters in; bricks, arrows and ragdolls fly on past it.
    const int boundary = LayerMask::NameToLayer("Boundary");
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(boundary, layer, layer != fighter);
    for (const char* other : {"Stones", "UnCollectable", "Thrown", "Castle"})
        Physics::IgnoreLayerCollision(deadAI, LayerMask::NameToLayer(other));
}

}  // namespace game
