/*
 * Owns the Detour navmesh, tile cache and query as one unit, together with the helper objects the
 * cache calls back into. Create allocates and initializes them and returns null if a step fails.
 * The builder then fills the cache and the mesh through the accessors; later obstacle changes are
 * queued in the cache and reach the mesh through UpdateTiles.
 */
#include "engine/nav/nav_mesh_data.h"
#include "engine/core/library_clock.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>

namespace engine {
namespace {

// Size of the query's search node pool. A path search that needs more nodes ends with a partial
// result.
constexpr int kQueryNodes = 2048;

// Layers are stored as they are: an arena's tiles are small, and carving then skips a
// decompression step.
struct StoreCompressor final : dtTileCacheCompressor {
    // The output is as long as the input. A 48 x 48 layer has three bytes per cell (height, area,
    // connections), so it takes 6912 bytes after its header.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        // Copying is its own inverse; here the size check guards the cache's output buffer.
        return compress(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }
};

// Every polygon the tile cache makes is ground: area 0, flag bit 0.
struct WalkableAreas final : dtTileCacheMeshProcess {
    // Runs whenever the cache builds a tile, so carved tiles get the same values as fresh ones.
    // The flag must not be 0, because query filters skip polygons without a matching flag.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyAreas[i] = 0;
            polyFlags[i] = 1;
        }
    }
};

}  // namespace

// The cache keeps raw pointers to the allocator, compressor and areas. The destructor body frees
// the Detour objects before those members go away.
struct NavMeshData::Impl {
    dtTileCacheAlloc allocator;
    StoreCompressor compressor;
    WalkableAreas areas;
    dtNavMesh* navMesh = dtAllocNavMesh();
    dtTileCache* tileCache = dtAllocTileCache();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();

    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(tileCache);
        dtFreeNavMesh(navMesh);
    }
};

NavMeshData::NavMeshData() : impl_(std::make_unique<Impl>()) {}
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::Create(const dtNavMeshParams& meshParams,
                                                 const dtTileCacheParams& cacheParams) {
    std::unique_ptr<NavMeshData> data(new NavMeshData());
    Impl& impl = *data->impl_;
    // Allocation may have failed for some of the three; the Detour free functions in ~Impl accept
    // null.
    if (!impl.navMesh || !impl.tileCache || !impl.query) return nullptr;
    if (dtStatusFailed(impl.navMesh->init(&meshParams))) return nullptr;
    if (dtStatusFailed(
            impl.tileCache->init(&cacheParams, &impl.allocator, &impl.compressor, &impl.areas)))
        return nullptr;
    if (dtStatusFailed(impl.query->init(impl.navMesh, kQueryNodes))) return nullptr;
    return data;
}

dtNavMesh& NavMeshData::navMesh() const {
    return *impl_->navMesh;
}
dtTileCache& NavMeshData::tileCache() const {
    return *impl_->tileCache;
}
dtNavMeshQuery& NavMeshData::query() const {
    return *impl_->query;
}

bool NavMeshData::UpdateTiles(int maxRebuilds) {
    const LibraryClock::Scope scope(LibraryClock::Use::NavBuild);
    bool upToDate = false;
    // An update takes up queued obstacle requests once no tile is waiting, then rebuilds one tile.
    // A failure ends the loop and leaves the remaining tiles queued for the next call.
    for (int i = 0; i < maxRebuilds && !upToDate; ++i)
        if (dtStatusFailed(impl_->tileCache->update(0.f, impl_->navMesh, &upToDate))) break;
    return upToDate;
}

}  // namespace engine
