// LevelBuilder: makes the arena's levels and zone environments from the JSON files of the assets
// folder and registers them in the asset catalogue under their keys ("NLVL1".."NLVL6", "NTUT",
// "ENV1".."ENV11"), with the brick skins and the zone table they read.
//
// The assets folder is STACKFORT_ASSETS_DIR (set at build time), or the environment variable of
// that name when it is set. A file that cannot be read or has a bad shape is logged by name and
// its level is left out; the others still load.
#pragma once

#include <filesystem>

#include "engine/core/prefab.h"

namespace scenes {

class LevelBuilder {
public:
    static std::filesystem::path AssetsDir();
    /// Registers every level and environment found under `assetsDir`, the brick skins
    /// ("Mats/tas_N") and the zone table; returns how many levels were registered.
    static int RegisterAll(const std::filesystem::path& assetsDir);
    /// The brick template of the brick pool.
    static const engine::Prefab& BrickPrefab();
};

}  // namespace scenes
