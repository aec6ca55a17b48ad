// MeshDetail: how many segments a round primitive (sphere, capsule, cylinder, cone) is drawn with
// for the size it shows at on one camera. A polygon of n sides inside a circle of radius r falls
// short of it by r (1 - cos(pi / n)) at its sides' middles; each instance takes the coarsest level
// whose shortfall stays within kTolerance pixels, so small and far figures (eyes, hands, archers
// on a castle) cost a fraction of the triangles and look the same.
//
//   const MeshDetail detail(viewProjection, projection, viewport.height);  // once a camera
//   const std::size_t level = detail.Level(model);  // per round instance; 0 is the finest
#pragma once

#include <array>
#include <cstddef>

#include "engine/math/matrix4x4.h"

namespace engine {

class MeshDetail {
public:
    /// Segments round the shape's axis per level, finest (the full primitive) first.
    static constexpr std::array<int, 4> kSegments{24, 12, 8, 6};
    static constexpr std::size_t kLevels = kSegments.size();
    /// Pixels a silhouette may stray from the true curve.
    static constexpr float kTolerance = 0.5f;

    /// For a camera with `viewProjection` and `projection` drawing `pixelsHigh` pixels high.
    MeshDetail(const Matrix4x4& viewProjection, const Matrix4x4& projection, float pixelsHigh);

    /// The level for the unit primitive `model` places (radius 0.5 along its widest axis).
    std::size_t Level(const Matrix4x4& model) const;
    /// The level for a silhouette `pixels` in radius.
    static std::size_t LevelForRadius(float pixels);

private:
    Matrix4x4 viewProjection_;
    float pixelsPerUnit_;  // on screen, per world unit at clip w 1
};

}  // namespace engine
