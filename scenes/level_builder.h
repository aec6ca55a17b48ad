// LevelBuilder: makes the arena's levels and zone environments from the JSON files of the assets
// folder and registers them in the asset catalogue under their keys ("NLVL1".."NLVL6", "NTUT",
// "ENV1".."ENV11"), with the brick skins and the zone table they read.
//
// The assets folder is the environment variable STACKFORT_ASSETS_DIR when it is set, else
// share/stackfort/assets beside the program's bin folder when the program is installed, else the
// source tree's (STACKFORT_ASSETS_DIR, set at build time). A file that cannot be read or has a bad
// shape is logged by name and its level is left out; the others still load.
#pragma once

#include <filesystem>

#include "engine/core/prefab.h"
#include "engine/math/color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

class LevelBuilder {
public:
    /// The top of every level's ground: actors stand and castles sit at this height.
    static constexpr float kGroundTop = 0.f;
    /// The zone scenery's round ground lies just below the arena's, out to this radius.
    static constexpr float kEnvironmentGroundTop = -0.05f;
    static constexpr float kEnvironmentGroundRadius = 45.f;
    /// The invisible walls along the arena's edge ("Boundary" of each level, layer "Boundary"),
    /// standing on the ground just outside it.
    static constexpr float kBoundaryHeight = 4.f;
    static constexpr float kBoundaryThickness = 1.f;
    /// The hero's colour: its body, its castle, its standings row and its name. No enemy wears it.
    static constexpr engine::Color kHeroColor{0.2f, 0.8f, 0.3f, 1.f};
    /// An actor's capsule body is 2 m tall, its feet at the actor's position.
    static constexpr float kActorBodyHalfHeight = 1.f;

    static std::filesystem::path AssetsDir();
    /// Registers every level and environment found under `assetsDir`, the brick skins
    /// ("Mats/tas_N") and the zone table; returns how many levels were registered.
    static int RegisterAll(const std::filesystem::path& assetsDir);
    /// The figure of a fighter, standing on the fighter's position; returns its torso, the
    /// fighter's renderer.
    static engine::GameObject* MakeActorBody(engine::Transform* actor, const engine::Color& color);
    /// The brick template of the brick pool.
    static const engine::Prefab& BrickPrefab();
};

}  // namespace scenes
