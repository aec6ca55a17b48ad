// LineRenderer: a polyline through `positions`, its width and colour going from the start values
// to the end values along it. With `useWorldSpace` the positions are world points, otherwise
// points in the object's local space. `loop` joins the last point to the first.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.f;  ///< world units
    float endWidth = 1.f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    /// Out-of-range indices are ignored.
    void SetPosition(int index, const Vector3& point) {
        if (index >= 0 && index < positionCount())
            positions[static_cast<std::size_t>(index)] = point;
    }
    /// The point in world space, whatever `useWorldSpace` says.
    Vector3 WorldPosition(int index) const;

    RendererKind kind() const override { return RendererKind::Line; }
    Bounds bounds() const override;
};

}  // namespace engine
