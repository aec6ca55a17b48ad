/*
 * Resolves line points to world space and grows a box around them.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Vector3 LineRenderer::WorldPosition(int index) const {
    // at() throws for an index out of range, negative ones included.
    const Vector3& point = positions.at(static_cast<std::size_t>(index));
    return useWorldSpace ? point : transform()->TransformPoint(point);
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform()->position(), Vector3::zero);
    // Starting at the first point keeps the world origin out of the box.
    Bounds result(WorldPosition(0), Vector3::zero);
    for (int index = 1; index < positionCount(); ++index) result.Encapsulate(WorldPosition(index));
    return result;
}

}  // namespace engine
