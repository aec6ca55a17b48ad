// TrailRenderer: a ribbon left behind by the moving object.
//
// Each rig tick (after LateUpdate) it ages its points, drops those older than `time` seconds and,
// while `emitting`, adds the Transform's position when it has moved at least `minVertexDistance`
// from the newest point. Width and colour go from start (newest) to end (oldest). Points are in
// world space, oldest first.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        float age = 0.f;  ///< seconds since it was added
    };

    TrailRenderer() : Renderer(true) {}

    float time = 5.f;  ///< seconds a point lives
    float startWidth = 1.f;
    float endWidth = 0.f;
    Color startColor = Color::white;
    Color endColor{1.f, 1.f, 1.f, 0.f};
    float minVertexDistance = 0.1f;
    bool emitting = true;

    const std::vector<Point>& points() const { return points_; }
    void Clear() { points_.clear(); }

    RendererKind kind() const override { return RendererKind::Trail; }
    Bounds bounds() const override;
    void Simulate(float deltaTime) override;

private:
    std::vector<Point> points_;
};

}  // namespace engine
