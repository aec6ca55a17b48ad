/*
 * Generates the vertices and triangle indices of the built-in shapes around the origin. Build
 * picks a shape and its Add method, which appends vertices through AddVertex and hands their
 * indices to AddTriangle, where the winding is settled from the normals. Shape code can therefore
 * list corners in either order but must supply outward normals. Vertices are shared where shading
 * should be smooth and repeated where an edge should look sharp.
 */
#include "engine/app/primitive_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

/// Rings pole to pole for `segments` round: even, so the equator is a ring; 16 for 24.
int RingsFor(int segments) {
    // Doubling a whole number is what makes the count even: 8 segments give lround(2.67) = 3 and
    // so 6 rings.
    return 2 * std::max(1, static_cast<int>(std::lround(segments / 3.f)));
}

// A point on the unit circle in the XZ plane, from +X at segment 0 towards +Z. Callers also pass
// segment == segments, which comes back round to the start.
Vector3 OnCircle(int segment, int segments) {
    const float angle =
        2.f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle), 0.f, std::sin(angle)};
}

}  // namespace

// These are the shapes whose geometry depends on the segment count given to Build; the others
// ignore it.
bool PrimitiveMesh::IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule ||
           type == PrimitiveType::Cylinder || type == PrimitiveType::Cone;
}

PrimitiveMesh PrimitiveMesh::Build(PrimitiveType type, int segments) {
    // Fewer than five would make a cone a pyramid.
    segments = std::max(segments, 5);
    const int rings = RingsFor(segments);
    PrimitiveMesh mesh;
    switch (type) {
        case PrimitiveType::Cube:
            mesh.AddCube();
            break;
        case PrimitiveType::Sphere:
            mesh.AddRoundedShape(0.5f, 0.f, segments, rings);
            break;
        case PrimitiveType::Capsule:
            // The half span of 0.5 plus the radius puts the poles at y = 1 and -1, the same height
            // as the cylinder.
            mesh.AddRoundedShape(0.5f, 0.5f, segments, rings);
            break;
        case PrimitiveType::Cylinder:
            mesh.AddCylinder(segments);
            break;
        case PrimitiveType::Plane:
            mesh.AddFace(Vector3::zero, {10.f, 0.f, 0.f}, {0.f, 0.f, 10.f}, Vector3::up);
            break;
        case PrimitiveType::Quad:
            mesh.AddFace(Vector3::zero, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, Vector3::back);
            break;
        case PrimitiveType::Cone:
            mesh.AddCone(segments);
            break;
        case PrimitiveType::Pyramid:
            // Four sides is the count AddCone treats specially, giving flat faces and a square
            // base.
            mesh.AddCone(4);
            break;
        case PrimitiveType::Wedge:
            mesh.AddWedge();
            break;
        case PrimitiveType::RoundedCube:
            mesh.AddRoundedCube(0.15f);
            break;
        case PrimitiveType::ChamferedCube:
            mesh.AddChamferedCube(0.12f);
            break;
    }
    return mesh;
}

// Returns the new vertex's index. Indices run on consecutively, so callers keep the first one and
// reach the rest by offset.
uint32_t PrimitiveMesh::AddVertex(Vector3 position, Vector3 normal) {
    vertices_.push_back({position, normal});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

// Appends one triangle, choosing its winding by comparing the cross product with the sum of the
// corner normals. A triangle without area is dropped, though its vertices stay in the list.
void PrimitiveMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 pa = vertices_[a].position;
    const Vector3 normal = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    const Vector3 cross = Vector3::Cross(vertices_[b].position - pa, vertices_[c].position - pa);
    if (cross.sqrMagnitude() == 0.f) return;  // the pole's collapsed quads
    // The view matrix mirrors Z, so a front face's plain cross product points away from its normal.
    if (Vector3::Dot(cross, normal) > 0.f) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

// `u` and `v` are full edge lengths, not half extents, and `center` is the middle of the face. The
// four corners go round in order, so the two triangles share the diagonal from the first to the
// third.
void PrimitiveMesh::AddFace(Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    const uint32_t first = AddVertex(center - u * 0.5f - v * 0.5f, normal);
    AddVertex(center + u * 0.5f - v * 0.5f, normal);
    AddVertex(center + u * 0.5f + v * 0.5f, normal);
    AddVertex(center - u * 0.5f + v * 0.5f, normal);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void PrimitiveMesh::AddCube() {
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        // The next two axes in cyclic order span the face. Each face gets its own four vertices,
        // 24 in all, so normals are not blended across the edges.
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float side : {0.5f, -0.5f}) {
            const Vector3 normal = axes[axis] * (side > 0.f ? 1.f : -1.f);
            AddFace(axes[axis] * side, u, v, normal);
        }
    }
}

// Builds a sphere, or a capsule when `halfSpan` is above zero, as rows of vertices from the top
// pole to the bottom one, then joins neighbouring rows. `rings` must be even for a row to fall on
// the equator.
void PrimitiveMesh::AddRoundedShape(float radius, float halfSpan, int segments, int rings) {
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    int rows = 0;
    for (int ring = 0; ring <= rings; ++ring) {
        const float latitude =
            Mathf::PI * (0.5f - static_cast<float>(ring) / static_cast<float>(rings));
        // With a straight part the equator appears twice: once lifted, once lowered.
        const bool equator = ring == rings / 2;
        // The two equator rows share their normals and differ only in height, so the band joining
        // them becomes the capsule's straight side. With 16 rings a sphere has 17 rows and a
        // capsule 18.
        const int copies = equator && halfSpan > 0.f ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const float lift = ring < rings / 2 || (equator && copy == 0) ? halfSpan : -halfSpan;
            // Each row ends with a repeat of its first point, so the index code can use a + 1
            // without wrapping round.
            for (int segment = 0; segment <= segments; ++segment) {
                const Vector3 around = OnCircle(segment, segments);
                const Vector3 normal(around.x * std::cos(latitude), std::sin(latitude),
                                     around.z * std::cos(latitude));
                AddVertex(normal * radius + Vector3(0.f, lift, 0.f), normal);
            }
            ++rows;
        }
    }
    // Row length including the repeated point: 25 for 24 segments. Offsets start at `first`, so
    // the shape can follow vertices already in the mesh.
    const auto stride = static_cast<uint32_t>(segments) + 1;
    for (int row = 0; row + 1 < rows; ++row) {
        for (uint32_t segment = 0; segment + 1 < stride; ++segment) {
            const uint32_t a = first + static_cast<uint32_t>(row) * stride + segment;
            const uint32_t b = a + stride;
            AddTriangle(a, b, a + 1);
            AddTriangle(a + 1, b, b + 1);
        }
    }
}

// A flat fan around a centre vertex. It has its own rim vertices because the side wall's rim
// carries different normals.
void PrimitiveMesh::AddDisc(float y, float radius, int segments, Vector3 normal) {
    const uint32_t center = AddVertex({0.f, y, 0.f}, normal);
    for (int segment = 0; segment <= segments; ++segment)
        AddVertex(OnCircle(segment, segments) * radius + Vector3(0.f, y, 0.f), normal);
    // The rim starts at center + 1 and holds segments + 1 points, so the last triangle ends on the
    // repeated start point instead of reading past the rim.
    for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment)
        AddTriangle(center, center + 1 + segment, center + 2 + segment);
}

void PrimitiveMesh::AddCylinder(int segments) {
    constexpr float kRadius = 0.5f;
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    // Vertices go in as top and bottom pairs, so even offsets from `first` are on the top rim and
    // odd ones on the bottom.
    for (int segment = 0; segment <= segments; ++segment) {
        const Vector3 normal = OnCircle(segment, segments);
        AddVertex(normal * kRadius + Vector3(0.f, 1.f, 0.f), normal);
        AddVertex(normal * kRadius - Vector3(0.f, 1.f, 0.f), normal);
    }
    for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
        const uint32_t top = first + segment * 2;
        // `top + 2` and `top + 3` are the next pair round, which exists for the last segment
        // because the first pair is repeated.
        AddTriangle(top, top + 1, top + 2);
        AddTriangle(top + 2, top + 1, top + 3);
    }
    AddDisc(1.f, kRadius, segments, Vector3::up);
    AddDisc(-1.f, kRadius, segments, Vector3::down);
}

}  // namespace engine

namespace engine {

// Three fresh vertices with one shared normal, so the triangle is shaded flat.
void PrimitiveMesh::AddFlatTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    const uint32_t first = AddVertex(a, normal);
    AddVertex(b, normal);
    AddVertex(c, normal);
    AddTriangle(first, first + 1, first + 2);
}

void PrimitiveMesh::AddCone(int segments) {
    const Vector3 tip(0.f, 0.5f, 0.f);
    // A square base turns its corners to the diagonals so its sides line up with the axes.
    const float radius = segments == 4 ? 0.5f * std::sqrt(2.f) : 0.5f;
    // With a radius of about 0.707 and a turn of 45 degrees, the four corners land at x and z of
    // 0.5 or -0.5, matching the 1 x 1 base face below.
    const float turn = segments == 4 ? 0.25f * Mathf::PI : 0.f;
    const auto corner = [&](int segment) {
        const float angle =
            turn + 2.f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
        return Vector3(std::cos(angle) * radius, -0.5f, std::sin(angle) * radius);
    };
    const bool smooth = segments > 4;
    for (int segment = 0; segment < segments; ++segment) {
        const Vector3 a = corner(segment);
        const Vector3 b = corner(segment + 1);
        // The slope's normal: outwards, and up by the side's run (0.5) over its rise (1).
        const auto slope = [](Vector3 outwards) {
            return Vector3(outwards.x, 0.5f, outwards.z).normalized();
        };
        if (smooth) {
            const Vector3 na = slope(Vector3(a.x, 0.f, a.z).normalized());
            const Vector3 nb = slope(Vector3(b.x, 0.f, b.z).normalized());
            // The tip is added anew for each segment because its normal differs from one side to
            // the next; a single shared tip could hold only one direction.
            const uint32_t first = AddVertex(a, na);
            AddVertex(b, nb);
            AddVertex(tip, (na + nb).normalized());
            AddTriangle(first, first + 1, first + 2);
        } else {
            // The midpoint of the base edge gives the outward direction of the whole flat side.
            AddFlatTriangle(a, b, tip, slope(Vector3((a + b).x, 0.f, (a + b).z).normalized()));
        }
    }
    if (smooth) {
        AddDisc(-0.5f, radius, segments, Vector3::down);
        return;
    }
    // The square base is one face, where the round one needed a disc.
    AddFace({0.f, -0.5f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, Vector3::down);
}

void PrimitiveMesh::AddWedge() {
    const float h = 0.5f;
    AddFace({0.f, -h, 0.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, Vector3::down);
    // Two roof slopes meeting at the ridge (y = +0.5, z = 0).
    for (const float side : {1.f, -1.f}) {
        // The slope climbs 1 while moving in by 0.5, along (0, 1, -0.5) for side 1; its dot
        // product with (0, 0.5, 1) is 0, so the normal is square to the surface. Each slope has
        // its own ridge vertices, which keeps the ridge sharp.
        const Vector3 normal = Vector3(0.f, 0.5f, side).normalized();
        const Vector3 eave(0.f, -h, side * h);
        const Vector3 ridge(0.f, h, 0.f);
        const uint32_t first = AddVertex(eave + Vector3(-h, 0.f, 0.f), normal);
        AddVertex(eave + Vector3(h, 0.f, 0.f), normal);
        AddVertex(ridge + Vector3(h, 0.f, 0.f), normal);
        AddVertex(ridge + Vector3(-h, 0.f, 0.f), normal);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }
    for (const float end : {1.f, -1.f})
        AddFlatTriangle({end * h, -h, h}, {end * h, -h, -h}, {end * h, h, 0.f},
                        Vector3(end, 0.f, 0.f));
}

// Builds a unit cube from six smaller faces, twelve bevel strips along the edges and eight corner
// triangles. `cut` is how far each bevel reaches in from the cube's surface and should lie between
// 0 and 0.5.
void PrimitiveMesh::AddChamferedCube(float cut) {
    // How far the flat part reaches from the centre: a cut of 0.12 leaves 0.38, so each face is
    // 0.76 wide.
    const float inner = 0.5f - cut;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 a = axes[axis];
        // Pairing an axis only with the next one visits XY, YZ and ZX once each. With four sign
        // combinations per pair, each of the twelve edges gets one strip.
        const Vector3 b = axes[(axis + 1) % 3];
        const Vector3 t = axes[(axis + 2) % 3];
        for (const float sa : {1.f, -1.f}) {
            // The face, short of the cuts all round.
            AddFace(a * (0.5f * sa), b * (2.f * inner), t * (2.f * inner), a * sa);
            for (const float sb : {1.f, -1.f}) {
                // The cut along the edge between this face and the next axis's, along `t`.
                const Vector3 normal = (a * sa + b * sb).normalized();
                // `near` lies on this face's border and `far` on the neighbour's. For a cut of
                // 0.12 they are at (0.5, 0.38) and (0.38, 0.5) in the a-b plane.
                const Vector3 near = a * (0.5f * sa) + b * (inner * sb);
                const Vector3 far = a * (inner * sa) + b * (0.5f * sb);
                const uint32_t first = AddVertex(near - t * inner, normal);
                AddVertex(near + t * inner, normal);
                AddVertex(far + t * inner, normal);
                AddVertex(far - t * inner, normal);
                AddTriangle(first, first + 1, first + 2);
                AddTriangle(first, first + 2, first + 3);
            }
        }
    }
    for (const float x : {1.f, -1.f})
        for (const float y : {1.f, -1.f})
            for (const float z : {1.f, -1.f})
                AddFlatTriangle({0.5f * x, inner * y, inner * z}, {inner * x, 0.5f * y, inner * z},
                                {inner * x, inner * y, 0.5f * z}, Vector3(x, y, z).normalized());
}

// Lays a grid over each cube face and pulls its points onto a rounded surface. `radius` must be
// above 0, or points would coincide with their core and have no direction for a normal.
void PrimitiveMesh::AddRoundedCube(float radius) {
    // Grid lines bunch up in the rounded bands so the edges curve smoothly.
    constexpr int kBand = 4;
    // Grid positions from -0.5 to 0.5, ten in all. For radius 0.15 the first five are about -0.5,
    // -0.489, -0.456, -0.407 and -0.35, and the rest mirror them. The flat middle, from -0.35 to
    // 0.35, is a single wide cell.
    std::vector<float> lines;
    for (int k = 0; k <= kBand; ++k)
        lines.push_back(-0.5f + radius * (1.f - std::cos(0.5f * Mathf::PI * k / kBand)));
    // Walking back down the band keeps the list in ascending order, so neighbouring entries stay
    // neighbours in the grid.
    for (int k = kBand; k >= 0; --k) lines.push_back(-lines[static_cast<std::size_t>(k)]);
    const float inner = 0.5f - radius;
    const auto round = [&](Vector3 p) {
        // The core is the nearest point of an inner box. In the middle of a face the point stays
        // where it was: (0.5, 0, 0) has core (0.35, 0, 0). The corner (0.5, 0.5, 0.5) is drawn in
        // to about 0.437 on each axis.
        const Vector3 core(std::clamp(p.x, -inner, inner), std::clamp(p.y, -inner, inner),
                           std::clamp(p.z, -inner, inner));
        const Vector3 normal = (p - core).normalized();
        return MeshVertex{core + normal * radius, normal};
    };
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    const auto n = static_cast<uint32_t>(lines.size());
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float side : {0.5f, -0.5f}) {
            const auto first = static_cast<uint32_t>(vertices_.size());
            for (const float a : lines)
                for (const float b : lines) {
                    // Rounding depends only on the point itself, so faces meeting at an edge get
                    // matching positions and normals there, and the seam looks smooth although its
                    // vertices are not shared.
                    const MeshVertex vertex = round(axes[axis] * side + u * a + v * b);
                    AddVertex(vertex.position, vertex.normal);
                }
            for (uint32_t i = 0; i + 1 < n; ++i)
                for (uint32_t j = 0; j + 1 < n; ++j) {
                    // Points were added with `b` varying fastest, so + 1 steps along `v` and + n
                    // along `u`. Both loops stop one short because a cell needs the next line on
                    // each side.
                    const uint32_t corner = first + i * n + j;
                    AddTriangle(corner, corner + n, corner + n + 1);
                    AddTriangle(corner, corner + n + 1, corner + 1);
                }
        }
    }
}

}  // namespace engine
