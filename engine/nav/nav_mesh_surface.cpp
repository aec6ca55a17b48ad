/*
 * Gathers the level's box sources into triangles, builds a navmesh from them and hands it to the
 * engine's NavMeshWorld. The surface keeps no pointer to the result: ownership of the data moves
 * to the world, filed under this object's instance ID. Removal and the hasData query go back to
 * the world with that same ID.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_world.h"

namespace engine {

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry geometry;
    CollectGeometry(geometry);
    std::string error;
    std::unique_ptr<NavMeshData> data = NavMeshBuilder::Build(geometry, settings, error);
    if (!data) {
        Debug::LogError(fmt::format("NavMeshSurface '{}': build failed: {}", name(), error));
        return false;
    }
    Engine::Instance().Service<NavMeshWorld>().Load(GetInstanceID(), std::move(data));
    return true;
}

void NavMeshSurface::RemoveData() {
    // The service may not exist, and then there is nothing to unload.
    if (auto* world = Engine::Instance().FindService<NavMeshWorld>())
        world->Unload(GetInstanceID());
}

bool NavMeshSurface::hasData() const {
    const auto* world = Engine::Instance().FindService<NavMeshWorld>();
    return world && world->HasOwner(GetInstanceID());
}

void NavMeshSurface::OnDestroy() {
    RemoveData();
}

void NavMeshSurface::CollectGeometry(NavMeshGeometry& geometry) const {
    std::vector<NavMeshSource*> sources;
    if (collectObjects == CollectObjects::All)
        sources = FindObjectsOfType<NavMeshSource>();
    else
        GetComponentsInChildren(sources);
    for (const NavMeshSource* source : sources) {
        // Both lookups select by type, so a source that is switched off has to be skipped here.
        if (!source->enabled()) continue;
        geometry.AddBox(source->transform()->localToWorldMatrix(), source->center, source->size,
                        source->walkable, settings.agentMaxSlope);
    }
}

}  // namespace engine
