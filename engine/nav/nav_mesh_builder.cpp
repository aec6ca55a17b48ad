/*
 * Turns world-space triangles into navigation data one tile at a time. Build first has the
 * settings checked and converted to a Grid in cells, then derives the navmesh and tile cache
 * parameters from that grid so the two agree on origin and tile size. Each tile is voxelized,
 * filtered, eroded and cut into layers; the layers go into the cache, and the cache makes the
 * polygons from them. Helpers report failure by a null, a false or a text in the error string, and
 * Build then returns null, which frees the partly filled data.
 */
#include "engine/nav/nav_mesh_builder.h"
#include "engine/core/library_clock.h"

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr int kMaxLayersPerTile = 4;
constexpr int kMaxObstacles = 256;
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kPolyRefBits = 22;  // tile + polygon bits of a 32-bit dtPolyRef (the rest is salt)

// The function is a template argument, so the deleter holds no state and the unique_ptr aliases
// below free Recast objects with the matching call on each early return.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};
using Heightfield = std::unique_ptr<rcHeightfield, FreeWith<rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, FreeWith<rcFreeCompactHeightfield>>;
using LayerSet = std::unique_ptr<rcHeightfieldLayerSet, FreeWith<rcFreeHeightfieldLayerSet>>;

// The voxel grid and the agent in cells.
struct Grid {
    float origin[3];
    float top;
    float cs, ch;
    int tileSize;
    int border;
    int tilesX, tilesZ;
    int walkableHeight, walkableClimb, walkableRadius;
    float tileWorld() const { return static_cast<float>(tileSize) * cs; }
    int cellsWide() const { return tileSize + 2 * border; }
};

bool MakeGrid(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s, Grid& grid,
              std::string& error) {
    if (geometry.empty()) {
        error = "there is no enabled NavMeshSource to build from";
        return false;
    }
    // The negated comparisons refuse NaN along with zero and negative sizes. Both cell sizes are
    // divisors below, so this must come first. A radius of 0 is accepted.
    if (!(s.cellSize > 0.f) || !(s.cellHeight > 0.f) || !(s.agentHeight > 0.f) ||
        s.agentRadius < 0.f) {
        error = "cellSize, cellHeight and agentHeight must be above 0 and agentRadius not below";
        return false;
    }
    grid.cs = s.cellSize;
    grid.ch = s.cellHeight;
    // With the defaults, a height of 2 m in 0.1 m cells gives 20, a climb of 0.4 m gives 4, and a
    // radius of 0.5 m in 0.2 m cells is 2.5, rounded up to 3.
    grid.walkableHeight = Mathf::CeilToInt(s.agentHeight / s.cellHeight);
    grid.walkableClimb = Mathf::FloorToInt(s.agentMaxClimb / s.cellHeight);
    grid.walkableRadius = Mathf::CeilToInt(s.agentRadius / s.cellSize);
    // The border must be wider than the erosion radius, so that cells near a tile's edge see the
    // same surroundings as their neighbours in the next tile. A radius of 3 cells gives a border
    // of 6.
    grid.border = grid.walkableRadius + 3;
    grid.tileSize = s.tileSize;
    // The upper limit applies to the tile with both borders: 48 + 2 * 6 = 60 cells by default,
    // which leaves room for a tileSize of up to 243.
    if (s.tileSize < 16 || grid.cellsWide() > 255) {
        error = fmt::format("tileSize {} is out of range [16, {}] for this agent and cell size",
                            s.tileSize, 255 - 2 * grid.border);
        return false;
    }
    const Vector3 min = geometry.min(), max = geometry.max();
    grid.origin[0] = min.x;
    grid.origin[1] = min.y;
    grid.origin[2] = min.z;
    grid.top = max.y;
    // Rounding up lets the last tile reach past the geometry, and the minimum of 1 keeps a tile
    // for bounds with no width. With 9.6 m tiles, 60 m needs 6.25, so 7.
    grid.tilesX = Mathf::Max(1, Mathf::CeilToInt((max.x - min.x) / grid.tileWorld()));
    grid.tilesZ = Mathf::Max(1, Mathf::CeilToInt((max.z - min.z) / grid.tileWorld()));
    return true;
}

// Splits the polygon reference bits between tiles and polygons. For 7 x 7 tiles, 196 layers round
// up to 256 tiles, which takes 8 bits and leaves 14, or 16384 polygons per tile.
dtNavMeshParams MeshParams(const Grid& grid, std::string& error) {
    dtNavMeshParams params{};
    rcVcopy(params.orig, grid.origin);
    params.tileWidth = params.tileHeight = grid.tileWorld();
    const int maxTiles = Mathf::NextPowerOfTwo(grid.tilesX * grid.tilesZ * kMaxLayersPerTile);
    int tileBits = 0;
    while ((1 << tileBits) < maxTiles) ++tileBits;
    // At 14 tile bits there are 8 left, or 256 polygons per tile. The parameters are still
    // returned beyond that, so the caller has to test the error text before using them.
    if (tileBits > 14)
        error = fmt::format("{} x {} tiles are too many; raise tileSize or cellSize", grid.tilesX,
                            grid.tilesZ);
    params.maxTiles = maxTiles;
    // The fixed sum of 22 leaves 10 salt bits, the fewest dtNavMesh::init accepts.
    params.maxPolys = 1 << (kPolyRefBits - tileBits);
    return params;
}

// The tile cache takes the agent's sizes in world units, unlike the Recast calls, which take the
// cell counts from Grid. Its width and height are the tile without the border.
dtTileCacheParams CacheParams(const Grid& grid, const NavMeshBuildSettings& s) {
    dtTileCacheParams params{};
    rcVcopy(params.orig, grid.origin);
    params.cs = grid.cs;
    params.ch = grid.ch;
    params.width = params.height = grid.tileSize;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.maxSimplificationError = kMaxSimplificationError;
    params.maxTiles = grid.tilesX * grid.tilesZ * kMaxLayersPerTile;
    params.maxObstacles = kMaxObstacles;
    return params;
}

// An empty triangle list counts as success, since a level may have ground and no blockers or the
// reverse. The climb is the merge threshold: where spans overlap and their tops differ by no more
// than that, the walkable area wins.
bool Rasterize(rcContext& context, const NavMeshTriangles& triangles, const Grid& grid,
               rcHeightfield& field) {
    return triangles.triangleCount() == 0 ||
           rcRasterizeTriangles(&context, triangles.vertices.data(), triangles.vertexCount(),
                                triangles.indices.data(), triangles.areas.data(),
                                triangles.triangleCount(), field, grid.walkableClimb);
}

// Voxelizes tile (tx, tz) with its border and splits the walkable cells into layers.
LayerSet BuildLayers(rcContext& context, const NavMeshGeometry& geometry, const Grid& grid, int tx,
                     int tz) {
    // The box is widened by the border on each side. With the defaults, tile 1 spans 9.6 to 19.2 m
    // from the origin and is voxelized from 8.4 to 20.4 m, exactly 60 cells.
    const float pad = static_cast<float>(grid.border) * grid.cs;
    const float bmin[3] = {grid.origin[0] + static_cast<float>(tx) * grid.tileWorld() - pad,
                           grid.origin[1],
                           grid.origin[2] + static_cast<float>(tz) * grid.tileWorld() - pad};
    const float bmax[3] = {bmin[0] + grid.tileWorld() + 2.f * pad, grid.top,
                           bmin[2] + grid.tileWorld() + 2.f * pad};
    Heightfield field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, grid.cellsWide(), grid.cellsWide(), bmin,
                                       bmax, grid.cs, grid.ch))
        return nullptr;
    if (!Rasterize(context, geometry.ground(), grid, *field) ||
        !Rasterize(context, geometry.blockers(), grid, *field))
        return nullptr;
    // This filter can make low spans walkable again, so it has to run before the ledge filter,
    // whose result it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context, grid.walkableClimb, *field);
    rcFilterLedgeSpans(&context, grid.walkableHeight, grid.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, grid.walkableHeight, *field);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, grid.walkableHeight, grid.walkableClimb,
                                               *field, *compact))
        return nullptr;
    // Erosion keeps the agent's centre a radius away from walls and edges, so later steps can
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&context, grid.walkableRadius, *compact)) return nullptr;
    LayerSet layers(rcAllocHeightfieldLayerSet());
    if (!layers ||
        !rcBuildHeightfieldLayers(&context, *compact, grid.border, grid.walkableHeight, *layers))
        return nullptr;
    return layers;
}

dtTileCacheLayerHeader LayerHeader(const rcHeightfieldLayer& layer, int tx, int tz, int index) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = index;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    // These narrowing casts hold because MakeGrid caps the bordered tile at 255 cells.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    return header;
}

bool StoreLayers(const rcHeightfieldLayerSet& layers, int tx, int tz, dtTileCache& cache) {
    // The cap matches the number of layers per tile that the tile limits of the mesh and the cache
    // are sized for. An empty set stores nothing and succeeds.
    for (int i = 0; i < Mathf::Min(layers.nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = layers.layers[i];
        dtTileCacheLayerHeader header = LayerHeader(layer, tx, tz, i);
        unsigned char* bytes = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights,
                                                 layer.areas, layer.cons, &bytes, &size)))
            return false;
        // With this flag the cache owns the bytes once addTile succeeds. If it fails, ownership
        // stays here and they must be freed.
        if (dtStatusFailed(cache.addTile(bytes, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(bytes);
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings,
                                                   std::string& error) {
    const LibraryClock::Scope scope(LibraryClock::Use::NavBuild);
    Grid grid{};
    if (!MakeGrid(geometry, settings, grid, error)) return nullptr;
    const dtNavMeshParams meshParams = MeshParams(grid, error);
    // MeshParams reports through the text alone, so the string has to be empty when Build is
    // called: earlier text would end the build here.
    if (!error.empty()) return nullptr;
    std::unique_ptr<NavMeshData> data =
        NavMeshData::Create(meshParams, CacheParams(grid, settings));
    if (!data) {
        error = "Detour refused the navmesh parameters";
        return nullptr;
    }
    rcContext context(false);
    for (int tz = 0; tz < grid.tilesZ; ++tz) {
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            LayerSet layers = BuildLayers(context, geometry, grid, tx, tz);
            if (!layers || !StoreLayers(*layers, tx, tz, data->tileCache())) {
                error = fmt::format("tile ({}, {}) failed to build", tx, tz);
                return nullptr;
            }
            // The cache builds from its stored layers, so this has to follow StoreLayers for the
            // same tile.
            if (dtStatusFailed(data->tileCache().buildNavMeshTilesAt(tx, tz, &data->navMesh()))) {
                error = fmt::format("tile ({}, {}) failed to turn into polygons", tx, tz);
                return nullptr;
            }
        }
    }
    return data;
}

}  // namespace engine
