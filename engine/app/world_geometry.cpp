/*
 * Turns one renderer at a time into coloured, textured triangles appended to a shared list, so
 * output from several renderers accumulates until the list is cleared. A switch on the renderer's
 * kind picks the path: lines, trails and bolts first gather their points into a reused scratch
 * list and then share one ribbon builder, while sprites, particles and rings build their corners
 * directly. Nearly everything ends as quads split into two triangles; only a ring fill without a
 * hole writes single triangles. Positions are in world space, and the view matters only to ribbons
 * and particles.
 */
#include "engine/app/world_geometry.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/range_ring.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// In an orthographic view all sight lines are parallel, so one direction serves every point. In
// perspective it differs per point. The result is not unit length; RibbonSide normalises after the
// cross product.
Vector3 TowardsViewer(const Vector3& point, const ViewPoint& view) {
    return view.orthographic ? -view.forward : view.position - point;
}

/// Half the ribbon's width across `tangent`, turned to face the viewer.
Vector3 RibbonSide(const Vector3& point, const Vector3& tangent, float width,
                   const ViewPoint& view) {
    Vector3 side = Vector3::Cross(tangent, TowardsViewer(point, view)).normalized();
    // A tangent pointing straight at the viewer gives a zero cross product and would collapse the
    // ribbon to no width, so the view's up vector stands in.
    if (side == Vector3::zero) side = Vector3::Cross(tangent, view.up).normalized();
    return side * (width * 0.5f);
}

}  // namespace

void WorldGeometry::Add(Renderer& renderer, const ViewPoint& view) {
    switch (renderer.kind()) {
        case RendererKind::Sprite:
            AddSprite(renderer);
            break;
        case RendererKind::Line: {
            // The casts in this switch are unchecked: `kind()` must match the renderer's concrete
            // type.
            const auto& line = static_cast<const LineRenderer&>(renderer);
            points_.clear();
            for (int i = 0; i < line.positionCount(); ++i) points_.push_back(line.WorldPosition(i));
            AddRibbon(points_, line.loop, line.startWidth, line.endWidth, line.startColor,
                      line.endColor, view);
            break;
        }
        case RendererKind::Trail: {
            const auto& trail = static_cast<const TrailRenderer&>(renderer);
            // Newest first, from the object itself, so the ribbon stays attached to it.
            points_.assign(1, trail.transform()->position());
            // Repeated positions are skipped because a zero-length step has no direction to build
            // a side from. A trail whose points all equal the object's position leaves one point,
            // and AddRibbon then adds nothing.
            for (auto it = trail.points().rbegin(); it != trail.points().rend(); ++it)
                if (!(it->position == points_.back())) points_.push_back(it->position);
            AddRibbon(points_, false, trail.startWidth, trail.endWidth, trail.startColor,
                      trail.endColor, view);
            break;
        }
        case RendererKind::LightningBolt: {
            const auto& bolt = static_cast<const LightningBolt&>(renderer);
            points_.assign(bolt.points().begin(), bolt.points().end());
            AddRibbon(points_, false, bolt.width, bolt.width, bolt.color, bolt.color, view);
            break;
        }
        case RendererKind::Particles:
            AddParticles(renderer, view);
            break;
        case RendererKind::RangeRing:
            AddRangeRing(renderer);
            break;
        case RendererKind::Mesh:
            break;
    }
}

// The offset shifts both texture axes: 0 gives coordinates 0 to 1, and 2 gives 2 to 3.
void WorldGeometry::AddQuad(const Vector3 (&corners)[4], Color color, float uvOffset) {
    const float o = uvOffset;
    AddQuad({{corners[0], {o, o}, color},
             {corners[1], {o + 1.f, o}, color},
             {corners[2], {o + 1.f, o + 1.f}, color},
             {corners[3], {o, o + 1.f}, color}});
}

// Corners must run around the quad's edge, since 0 and 2 form the shared diagonal. Each quad costs
// six vertices.
void WorldGeometry::AddQuad(const Vertex (&v)[4]) {
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void WorldGeometry::AddRibbon(const std::vector<Vector3>& points, bool loop, float startWidth,
                              float endWidth, Color startColor, Color endColor,
                              const ViewPoint& view) {
    const std::size_t count = points.size();
    if (count < 2) return;
    // A loop has one more segment, from the last point back to the first: four points give four
    // segments closed, three open.
    const std::size_t segments = loop ? count : count - 1;
    // Adding `count` before the modulo keeps the unsigned index from going below zero; the point
    // before 0 of four is reached as (3 + 4) % 4 = 3.
    const auto at = [&](std::size_t i) { return points[(i + count) % count]; };
    const auto edge = [&](std::size_t i, float t, Vector3& left, Vector3& right) {
        const bool open = !loop && (i == 0 || i == count - 1);
        // An open end has one neighbour, so it follows its only segment. Other points use the
        // chord from previous to next, giving both adjoining quads the same edge and leaving no
        // gap at the bend.
        const Vector3 tangent =
            open ? (i == 0 ? at(1) - at(0) : at(i) - at(i - 1)) : at(i + 1) - at(i + count - 1);
        const Vector3 side =
            RibbonSide(at(i), tangent, startWidth + (endWidth - startWidth) * t, view);
        left = at(i) - side;
        right = at(i) + side;
    };
    Vector3 left0, right0;
    edge(0, 0.f, left0, right0);
    for (std::size_t i = 0; i < segments; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(segments);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        Vector3 left1, right1;
        // On a loop's last segment the index wraps to point 0 while `t1` is 1, so the closing edge
        // takes the end width and colour there.
        edge((i + 1) % count, t1, left1, right1);
        const Color c0 = Color::LerpUnclamped(startColor, endColor, t0);
        const Color c1 = Color::LerpUnclamped(startColor, endColor, t1);
        AddQuad({{left0, {0.f, t0}, c0},
                 {right0, {1.f, t0}, c0},
                 {right1, {1.f, t1}, c1},
                 {left1, {0.f, t1}, c1}});
        left0 = left1;
        right0 = right1;
    }
}

void WorldGeometry::AddSprite(const Renderer& renderer) {
    const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
    if (sprite.sprite.empty()) return;
    // The half sizes are local, so the object's scale and rotation apply to them through the
    // matrix.
    const Matrix4x4& world = sprite.transform()->localToWorldMatrix();
    const float x = sprite.size.x * 0.5f;
    const float y = sprite.size.y * 0.5f;
    const Vector3 corners[4] = {
        world.MultiplyPoint3x4({-x, -y, 0.f}), world.MultiplyPoint3x4({x, -y, 0.f}),
        world.MultiplyPoint3x4({x, y, 0.f}), world.MultiplyPoint3x4({-x, y, 0.f})};
    AddQuad(corners, sprite.color);
}

void WorldGeometry::AddParticles(const Renderer& renderer, const ViewPoint& view) {
    const auto& system = static_cast<const ParticleSystem&>(renderer);
    // One right vector serves every particle, so billboards lie parallel to the view plane instead
    // of turning towards the camera's position. Default axes give up × forward = (1, 0, 0).
    const Vector3 right = Vector3::Cross(view.up, view.forward).normalized();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const Vector3 x = right * (particle.size * 0.5f);
        const Vector3 y = view.up * (particle.size * 0.5f);
        const Vector3& p = particle.position;
        const Vector3 corners[4] = {p - x - y, p + x - y, p + x + y, p - x + y};
        AddQuad(corners, particle.color, kParticleUv);
    }
}

void WorldGeometry::AddRangeRing(Renderer& renderer) {
    auto& ring = static_cast<RangeRing&>(renderer);
    const std::vector<Vector3>& outline = ring.outline();
    const std::size_t count = outline.size();
    if (count < 3) return;
    const Vector3 up = ring.transform()->up() * ring.outlineHeight;
    const bool band = ring.outlineHeight != 0.f && ring.color.a > 0.f;
    Vector3 center = Vector3::zero;
    for (const Vector3& point : outline) center += point;
    // The mean of the outline points, which the fill shrinks towards: share 0 in `at` is this
    // centre and 1 the outline itself.
    center = center / static_cast<float>(count);
    // The fill runs solid from the hole to the feather, then fades to clear at the outline.
    const float solid = 1.f - Mathf::Clamp01(ring.fillFeather);
    // The hole cannot reach past the solid part: a feather of 0.25 leaves `solid` at 0.75, so a
    // hole of 0.9 becomes 0.75 and only the feather shows.
    const float hole = Mathf::Clamp(ring.fillHole, 0.f, solid);
    const Color fill = ring.fillColor;
    // Keeps the fill's red, green and blue so that only alpha changes across the feather.
    const Color clear{fill.r, fill.g, fill.b, 0.f};
    const auto at = [&center](const Vector3& point, float share) {
        return center + (point - center) * share;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % count];
        if (band) {
            const Vector3 side[4] = {a, b, b + up, a + up};
            AddQuad(side, ring.color);
        }
        if (!ring.fill) continue;
        const Vector3 sa = at(a, solid), sb = at(b, solid);
        if (hole > 0.f)
            AddQuad({{at(a, hole), {0.f, 0.f}, fill},
                     {at(b, hole), {1.f, 0.f}, fill},
                     {sb, {1.f, 1.f}, fill},
                     {sa, {0.f, 1.f}, fill}});
        else
            vertices_.insert(vertices_.end(),
                             {Vertex{center, {0.5f, 0.5f}, fill}, Vertex{sa, {0.f, 0.f}, fill},
                              Vertex{sb, {1.f, 0.f}, fill}});
        // Without a feather `sa` and `sb` already lie on the outline, so there is no strip left to
        // fade.
        if (solid < 1.f)
            AddQuad({{sa, {0.f, 0.f}, fill},
                     {sb, {1.f, 0.f}, fill},
                     {b, {1.f, 1.f}, clear},
                     {a, {0.f, 1.f}, clear}});
    }
}

}  // namespace engine
