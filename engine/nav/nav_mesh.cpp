/*
 * Answers point, path and line queries by passing them to Detour's query object for the loaded
 * navmesh. Each query resets its output first, gets the query object, builds a filter from the
 * area mask and snaps its start point to a polygon. Failure at any of these steps returns false
 * with the output still reset. Detour calls are charged to the library clock as navigation work.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/core/engine.h"
#include "engine/core/library_clock.h"
#include "engine/nav/detour_vector.h"
#include "engine/nav/nav_mesh_world.h"

namespace engine {
namespace {

// Capacity of the polygon and corner buffers, which sit on the stack; corners take three floats
// each.
constexpr int kMaxPathPolys = 256;

// Keeps the low 16 bits, as Detour's polygon flags are 16 bits wide: -1 becomes 0xffff and matches
// any flag, while 0 matches no polygon.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    return filter;
}

// Null when there is no world service or it holds no mesh data, so callers must test it on each
// query.
dtNavMeshQuery* Query() {
    const auto* world = Engine::Instance().FindService<NavMeshWorld>();
    return world && world->data() ? &world->data()->query() : nullptr;
}

// Searches a box of half sizes `extents` around the point. Returns 0 on failure or when the box
// holds no matching polygon; `nearest` is meaningful only for a nonzero result.
dtPolyRef NearestPoly(const dtNavMeshQuery& query, const Vector3& point,
                      const dtQueryFilter& filter, const Vector3& extents, float* nearest) {
    const DetourVector at = ToDetour(point), half = ToDetour(extents);
    dtPolyRef ref = 0;
    const dtStatus status = LibraryClock::Timed(LibraryClock::Use::NavQuery, [&] {
        return query.findNearestPoly(at.data(), half.data(), &filter, &ref, nearest);
    });
    return dtStatusFailed(status) ? 0 : ref;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    const dtNavMeshQuery* query = Query();
    // Written as a negation so that a NaN distance is refused too.
    if (!query || !(maxDistance > 0.f)) return false;
    float nearest[3];
    const dtQueryFilter filter = FilterFor(areaMask);
    if (!NearestPoly(*query, sourcePosition, filter, Vector3(maxDistance, maxDistance, maxDistance),
                     nearest))
        return false;
    const Vector3 position = FromDetour(nearest);
    const float distance = Vector3::Distance(sourcePosition, position);
    // The search volume is a box, so its corners lie beyond the radius: with maxDistance 2, a
    // point offset by 1.5 on each axis is about 2.6 away and is rejected here.
    if (distance > maxDistance) return false;
    hit = {position, Vector3::zero, distance, 1, true};
    return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    const dtNavMeshQuery* query = Query();
    if (!query) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    float start[3], end[3];
    const dtPolyRef startRef = NearestPoly(*query, source, filter, kSearchExtents, start);
    const dtPolyRef endRef = NearestPoly(*query, target, filter, kSearchExtents, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    // Times the rest of the function, covering both the polygon search and the corner search.
    const LibraryClock::Scope scope(LibraryClock::Use::NavQuery);
    const dtStatus found =
        query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // When the goal can't be reached, findPath ends at the polygon closest to it, so a last
    // polygon other than endRef also marks the path partial.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    // Pulls the end point onto the last polygon reached, so that the corners finish inside the
    // corridor.
    if (partial) query->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);

    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(start, end, polys, polyCount, corners, nullptr,
                                               nullptr, &cornerCount, kMaxPathPolys)))
        return false;
    path.corners_.resize(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners_[i] = FromDetour(&corners[i * 3]);
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    const dtNavMeshQuery* query = Query();
    if (!query) return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    float start[3];
    const dtPolyRef startRef = NearestPoly(*query, source, filter, kSearchExtents, start);
    if (!startRef) return false;
    const DetourVector end = ToDetour(target);
    float t = 0.f, normal[3] = {0.f, 0.f, 0.f};
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    const dtStatus status = LibraryClock::Timed(LibraryClock::Use::NavQuery, [&] {
        return query->raycast(startRef, start, end.data(), &filter, &t, normal, visited,
                              &visitedCount, kMaxPathPolys);
    });
    if (dtStatusFailed(status)) return false;
    // A t of 0.25 on a line from x = 0 to x = 10 gives a hit at x = 2.5, distance 2.5.
    const bool blocked = t <= 1.f;  // t is FLT_MAX when the target was reached
    const Vector3 from = FromDetour(start);
    const Vector3 position = blocked ? Vector3::LerpUnclamped(from, target, t) : target;
    hit = {position, FromDetour(normal), Vector3::Distance(from, position), 1, blocked};
    return blocked;
}

}  // namespace engine
