#include "engine/app/primitive_mesh.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 16;     // pole to pole, even so the equator is a ring

Vector3 OnCircle(int segment, int segments) {
    const float angle =
        2.f * Mathf::PI * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle), 0.f, std::sin(angle)};
}

}  // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveType type) {
    PrimitiveMesh mesh;
    switch (type) {
        case PrimitiveType::Cube:
            mesh.AddCube();
            break;
        case PrimitiveType::Sphere:
            mesh.AddRoundedShape(0.5f, 0.f);
            break;
        case PrimitiveType::Capsule:
            mesh.AddRoundedShape(0.5f, 0.5f);
            break;
        case PrimitiveType::Cylinder:
            mesh.AddCylinder();
            break;
        case PrimitiveType::Plane:
            mesh.AddFace(Vector3::zero, {10.f, 0.f, 0.f}, {0.f, 0.f, 10.f}, Vector3::up);
            break;
        case PrimitiveType::Quad:
            mesh.AddFace(Vector3::zero, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, Vector3::back);
            break;
    }
    return mesh;
}

uint32_t PrimitiveMesh::AddVertex(Vector3 position, Vector3 normal) {
    vertices_.push_back({position, normal});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void PrimitiveMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3 pa = vertices_[a].position;
    const Vector3 normal = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    const Vector3 cross = Vector3::Cross(vertices_[b].position - pa, vertices_[c].position - pa);
    if (cross.sqrMagnitude() == 0.f) return;  // the pole's collapsed quads
    // The view matrix mirrors Z, so a front face's plain cross product points away from its normal.
    if (Vector3::Dot(cross, normal) > 0.f) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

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
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float side : {0.5f, -0.5f}) {
            const Vector3 normal = axes[axis] * (side > 0.f ? 1.f : -1.f);
            AddFace(axes[axis] * side, u, v, normal);
        }
    }
}

void PrimitiveMesh::AddRoundedShape(float radius, float halfSpan) {
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    int rings = 0;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float latitude = Mathf::PI * (0.5f - static_cast<float>(ring) / kRings);
        // With a straight part the equator appears twice: once lifted, once lowered.
        const bool equator = ring == kRings / 2;
        const int copies = equator && halfSpan > 0.f ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            const float lift = ring < kRings / 2 || (equator && copy == 0) ? halfSpan : -halfSpan;
            for (int segment = 0; segment <= kSegments; ++segment) {
                const Vector3 around = OnCircle(segment, kSegments);
                const Vector3 normal(around.x * std::cos(latitude), std::sin(latitude),
                                     around.z * std::cos(latitude));
                AddVertex(normal * radius + Vector3(0.f, lift, 0.f), normal);
            }
            ++rings;
        }
    }
    const uint32_t stride = kSegments + 1;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (uint32_t segment = 0; segment < kSegments; ++segment) {
            const uint32_t a = first + static_cast<uint32_t>(ring) * stride + segment;
            const uint32_t b = a + stride;
            AddTriangle(a, b, a + 1);
            AddTriangle(a + 1, b, b + 1);
        }
    }
}

void PrimitiveMesh::AddDisc(float y, float radius, int segments, Vector3 normal) {
    const uint32_t center = AddVertex({0.f, y, 0.f}, normal);
    for (int segment = 0; segment <= segments; ++segment)
        AddVertex(OnCircle(segment, segments) * radius + Vector3(0.f, y, 0.f), normal);
    for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment)
        AddTriangle(center, center + 1 + segment, center + 2 + segment);
}

void PrimitiveMesh::AddCylinder() {
    constexpr float kRadius = 0.5f;
    const uint32_t first = static_cast<uint32_t>(vertices_.size());
    for (int segment = 0; segment <= kSegments; ++segment) {
        const Vector3 normal = OnCircle(segment, kSegments);
        AddVertex(normal * kRadius + Vector3(0.f, 1.f, 0.f), normal);
        AddVertex(normal * kRadius - Vector3(0.f, 1.f, 0.f), normal);
    }
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
        const uint32_t top = first + segment * 2;
        AddTriangle(top, top + 1, top + 2);
        AddTriangle(top + 2, top + 1, top + 3);
    }
    AddDisc(1.f, kRadius, kSegments, Vector3::up);
    AddDisc(-1.f, kRadius, kSegments, Vector3::down);
}

}  // namespace engine
