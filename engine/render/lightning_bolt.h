// LightningBolt: a jagged bolt between two points, shown for `duration` seconds after `Trigger`.
//
// The ends are the `startTransform`/`endTransform` positions when set, else `startPosition` /
// `endPosition` (world). Trigger builds the bolt by midpoint displacement: each of `generations`
// passes splits every segment and pushes the new midpoint sideways by up to `chaos` times the
// segment's length, in a random direction from the engine Random (repeatable under a seed). The
// bolt is 2^generations + 1 points, start to end. It stays still while shown; the points are
// cleared when the duration is over.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LightningBolt : public Renderer {
public:
    static constexpr int kMaxGenerations = 8;

    LightningBolt() : Renderer(true) {}

    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    Vector3 startPosition;
    Vector3 endPosition;
    int generations = 6;     ///< [1, kMaxGenerations]
    float chaos = 0.15f;     ///< sideways offset per split, as a fraction of the segment length
    float duration = 0.05f;  ///< seconds shown
    float width = 0.1f;      ///< world units
    Color color = Color::white;

    void Trigger();
    bool isShowing() const { return !points_.empty(); }
    const std::vector<Vector3>& points() const { return points_; }

    RendererKind kind() const override { return RendererKind::LightningBolt; }
    Bounds bounds() const override { return BoundsOfPoints(points_); }
    void Simulate(float deltaTime) override;

private:
    void Split(std::vector<Vector3>& into) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> scratch_;
    float shownFor_ = 0.f;
};

}  // namespace engine
