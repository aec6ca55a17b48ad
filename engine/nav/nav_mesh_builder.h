// Builds tiled navigation data from box geometry with Recast (engine/nav internal).
//
// Synchronous: every tile is voxelized, split into layers, stored in the tile cache and turned
// into navmesh polygons before `Build` returns. Cost grows with the area in cells; a 60 x 60 m
// arena at the default settings takes a few milliseconds in an optimized build.
#pragma once

#include <memory>
#include <string>

#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/nav/nav_mesh_geometry.h"

namespace engine {

class NavMeshBuilder {
public:
    /// nullptr on failure, with the reason in `error`.
    static std::unique_ptr<NavMeshData> Build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings,
                                              std::string& error);
};

}  // namespace engine
