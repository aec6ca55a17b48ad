/*
 * Turns an instance's projected size into a detail level. The constructor folds the viewport
 * height and projection into one pixels-per-unit factor, Level divides by clip w to get a radius
 * in pixels, and LevelForRadius compares that with a table built once on first use.
 */
#include "engine/app/mesh_detail.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {
namespace {

/// The largest radius in pixels each level draws within the tolerance.
const std::array<float, MeshDetail::kLevels>& LargestRadius() {
    static const std::array<float, MeshDetail::kLevels> largest = [] {
        std::array<float, MeshDetail::kLevels> radius{};
        for (std::size_t level = 0; level < MeshDetail::kLevels; ++level) {
            const float sides = static_cast<float>(MeshDetail::kSegments[level]);
            // The shortfall formula solved for the radius: about 58.4, 14.7, 6.6 and 3.7 pixels
            // for 24, 12, 8 and 6 sides.
            radius[level] = MeshDetail::kTolerance / (1.f - std::cos(Mathf::PI / sides));
        }
        return radius;
    }();
    return largest;
}

}  // namespace

MeshDetail::MeshDetail(const Matrix4x4& viewProjection, const Matrix4x4& projection,
                       float pixelsHigh)
    : viewProjection_(viewProjection), pixelsPerUnit_(0.5f * pixelsHigh * projection(1, 1)) {}

std::size_t MeshDetail::Level(const Matrix4x4& model) const {
    const Vector4 clip = viewProjection_ * Vector4(model.GetPosition(), 1.f);
    // Reaching the camera's plane: no size to go by.
    if (clip.w <= 1e-4f) return 0;
    float widest = 0.f;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 column = model.GetColumn(axis);
        widest = std::max(widest, column.x * column.x + column.y * column.y + column.z * column.z);
    }
    // The longest column is the widest axis's scale, halved for the radius. At 1000 pixels per
    // unit, scale 1 and w 50 this gives 10 pixels.
    return LevelForRadius(0.5f * std::sqrt(widest) * pixelsPerUnit_ / clip.w);
}

std::size_t MeshDetail::LevelForRadius(float pixels) {
    const auto& largest = LargestRadius();
    // Searched coarsest first: 10 pixels is too large for levels 3 and 2 but fits level 1.
    // Whatever fits none gets level 0.
    for (std::size_t level = kLevels - 1; level > 0; --level)
        if (pixels <= largest[level]) return level;
    return 0;
}

}  // namespace engine
