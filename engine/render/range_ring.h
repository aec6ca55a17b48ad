// RangeRing: a flat closed shape on the ground — a smooth closed spline through `points` in the
// object's XZ plane (local units, y ignored) — drawn as an outline band `outlineHeight` tall,
// optionally filled. `Circle` builds the control points of a circle for the common case. The fill
// may leave a hole in the middle (a flat ring on the ground) and fade to clear over a feather at
// its rim (a soft disc in one layer: a blob shadow); both are shares of the way out.
//
// `outline()` samples the spline (uniform Catmull-Rom, `samplesPerSegment` points per
// span) into world points; it is rebuilt only when the control points, the sampling or the
// Transform changed since the last call. `bounds()` covers the control points.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class RangeRing : public Renderer {
public:
    Color color = Color::white;
    Color fillColor{1.f, 1.f, 1.f, 0.25f};
    bool fill = false;
    float fillHole = 0.f;        ///< share of the way out left open in the middle
    float fillFeather = 0.f;     ///< share of the way out, at the rim, over which the fill fades
    float outlineHeight = 0.1f;  ///< world units
    float outlineWidth = 0.1f;   ///< world units

    const std::vector<Vector2>& points() const { return points_; }
    /// Control points in the XZ plane (x, z). Fewer than 3 draw nothing.
    void SetPoints(std::vector<Vector2> points);
    /// `count` control points on a circle of `radius` around the object (count at least 3).
    void Circle(float radius, int count = 8);
    int samplesPerSegment() const { return samplesPerSegment_; }
    void SetSamplesPerSegment(int samples);

    /// The sampled closed outline in world space (last point not repeated).
    const std::vector<Vector3>& outline();

    RendererKind kind() const override { return RendererKind::RangeRing; }
    Bounds bounds() const override;

private:
    void Rebuild();

    std::vector<Vector2> points_;
    std::vector<Vector3> outline_;
    int samplesPerSegment_ = 8;
    Matrix4x4 builtFor_ = Matrix4x4::zero;
    bool dirty_ = true;
};

}  // namespace engine
