// BuffPrefabs: the look of the power-ups on the fighters and in the arena: the speed streaks, the
// shield bubble, the magnet, the stunned stars and the lightning cloud with its bolts on every
// fighter, and the meteor shower's meteor and impact burst.
#pragma once

#include "engine/core/prefab.h"

namespace engine {
class Transform;
}

namespace game {
class Actor;
class MeteorController;
}  // namespace game

namespace scenes {

class BuffPrefabs {
public:
    static constexpr int kCloudBolts = 3;
    static constexpr float kCloudHeight = 4.2f;

    /// Gives `actor` its buff effect objects (all hidden) and its lightning cloud (off).
    static void Fit(game::Actor& actor);
    /// The match's meteor shower service under `parent`.
    static game::MeteorController* MakeMeteorController(engine::Transform* parent);
    static const engine::Prefab& MeteorPrefab();
    static const engine::Prefab& ExplosionPrefab();
};

}  // namespace scenes
