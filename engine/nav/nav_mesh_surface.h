// NavMeshSurface: builds the navmesh from NavMeshSources when the level asks for it.
//
// `BuildNavMesh` is synchronous: call it once the level's geometry is in place. It collects the
// enabled sources under this object (`CollectObjects::Children`, the default) or in every loaded
// scene (`All`), voxelizes them with `settings` and loads the result, replacing any navmesh loaded
// before (one navmesh at a time; agents already enabled are placed on it at once). On failure the
// previous navmesh stays and the reason is logged. `RemoveData` unloads the navmesh if this
// surface built it; so does destroying the surface. Disabling the surface keeps its navmesh.
#pragma once

#include "engine/core/component.h"
#include "engine/nav/nav_mesh_build_settings.h"

namespace engine {

class NavMeshGeometry;

enum class CollectObjects { All, Children };

class NavMeshSurface final : public Behaviour {
public:
    NavMeshBuildSettings settings;
    CollectObjects collectObjects = CollectObjects::Children;

    bool BuildNavMesh();
    void RemoveData();
    /// True while the loaded navmesh is this surface's.
    bool hasData() const;

    void OnDestroy() override;

private:
    void CollectGeometry(NavMeshGeometry& geometry) const;
};

}  // namespace engine
