// WorldGeometry: the triangles of the renderers that are not primitive meshes, as one camera sees
// them: sprites as quads in their object's XY plane, line, trail and lightning renderers as ribbons
// turned towards the camera, particles as billboards, range rings as a band `outlineHeight` tall
// along their outline (with a fan for the fill, its feather a band fading to clear; a band that
// cannot show is left out).
//
// The vertex list is reused from frame to frame: `Clear`, then one `Add` per renderer, then read
// `vertices()` (a triangle list).
#pragma once

#include <vector>

#include "engine/app/vertex.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

class Renderer;

/// Where the camera is and which way it looks, for turning ribbons and billboards to face it.
struct ViewPoint {
    Vector3 position;
    Vector3 forward{0.f, 0.f, 1.f};
    Vector3 up{0.f, 1.f, 0.f};
    bool orthographic = false;
};

class WorldGeometry {
public:
    /// Particle quads carry texture coordinates offset by this, so a shader can tell them apart
    /// (and round them off) from the flat ribbons and sprites.
    static constexpr float kParticleUv = 2.f;

    void Clear() { vertices_.clear(); }
    /// Appends the triangles of a sprite, line, trail, particle, range-ring or lightning renderer
    /// (meshes and anything else add nothing).
    void Add(Renderer& renderer, const ViewPoint& view);
    const std::vector<Vertex>& vertices() const { return vertices_; }

    /// A ribbon through `points` whose width and colour go from the start values to the end
    /// values; `loop` closes it. Fewer than two points add nothing.
    void AddRibbon(const std::vector<Vector3>& points, bool loop, float startWidth, float endWidth,
                   Color startColor, Color endColor, const ViewPoint& view);

private:
    void AddQuad(const Vector3 (&corners)[4], Color color, float uvOffset = 0.f);
    /// Two triangles: corners 0-1-2 and 0-2-3.
    void AddQuad(const Vertex (&corners)[4]);
    void AddSprite(const Renderer& renderer);
    void AddParticles(const Renderer& renderer, const ViewPoint& view);
    void AddRangeRing(Renderer& renderer);

    std::vector<Vertex> vertices_;
    std::vector<Vector3> points_;  // scratch for ribbons
};

}  // namespace engine
