// The loaded navigation data (engine/nav internal): a tiled Detour navmesh, the tile cache that
// keeps its compressed source layers for carving, and a query object over it.
//
// Made empty by `Create`, filled by NavMeshBuilder, then handed to NavMeshWorld, which owns it.
// Polygons carry area 0 ("Walkable") and flag bit 0; area masks select polygons by those flags.
#pragma once

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
struct dtNavMeshParams;
struct dtTileCacheParams;

namespace engine {

class NavMeshData {
public:
    /// nullptr when Detour refuses the parameters (out of memory or bad sizes).
    static std::unique_ptr<NavMeshData> Create(const dtNavMeshParams& meshParams,
                                               const dtTileCacheParams& cacheParams);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh& navMesh() const;
    dtTileCache& tileCache() const;
    /// Shared by the NavMesh queries; main thread only.
    dtNavMeshQuery& query() const;

    /// Rebuilds tiles touched by queued obstacle changes, at most `maxRebuilds` of them (each
    /// `dtTileCache::update` call rebuilds one tile). True when nothing is left queued.
    bool UpdateTiles(int maxRebuilds);

private:
    struct Impl;
    NavMeshData();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
