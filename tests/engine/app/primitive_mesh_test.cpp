/*
 * Builds every listed primitive and checks the geometry itself: its extent against the bounds the
 * renderer reports, its winding against its normals, and its size at coarser segment counts. The
 * parameterised tests run once per shape, while the detail test loops over the round shapes and
 * the levels of MeshDetail. Both routes end in one shared helper that walks the index buffer a
 * triangle at a time.
 */
#include "engine/app/primitive_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/app/mesh_detail.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* name;
    PrimitiveType type;
    bool closed;  // a solid whose normals point away from its centre
};

class PrimitiveMeshShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveMeshShape, FillsTheBoundsTheRendererReports) {
    const PrimitiveMesh mesh = PrimitiveMesh::Build(GetParam().type);
    ASSERT_FALSE(mesh.indices().empty());
    // Both corners start from a real vertex, not from zero, so the origin can't widen the box of a
    // mesh that doesn't reach it.
    Vector3 low = mesh.vertices()[0].position;
    Vector3 high = low;
    for (const MeshVertex& vertex : mesh.vertices()) {
        low = Vector3::Min(low, vertex.position);
        high = Vector3::Max(high, vertex.position);
    }
    const Bounds expected = MeshRenderer::PrimitiveBounds(GetParam().type);
    EXPECT_NEAR(Vector3::Distance(low, expected.min()), 0.f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(high, expected.max()), 0.f, 1e-4f);
}

// Returns void because the ASSERT macros need it; a failed one leaves only this helper, and the
// calling test carries on.
void ExpectFrontFacesOutwards(const PrimitiveMesh& mesh, bool closed) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    ASSERT_FALSE(i.empty());
    ASSERT_EQ(i.size() % 3, 0u);
    for (std::size_t t = 0; t < i.size(); t += 3) {
        // Edges running +X then +Y cross to +Z, so such a triangle passes only if its normal leans
        // towards -Z. The comparison is strict, so a triangle with no area, whose cross product is
        // zero, fails too.
        const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        const Vector3 normal = v[i[t]].normal;
        EXPECT_NEAR(normal.magnitude(), 1.f, 1e-4f);
        // In the engine's left-handed world the plain cross product of a front face points
        // inwards (the view matrix mirrors it back).
        ASSERT_LT(Vector3::Dot(Vector3::Cross(b - a, c - a), normal), 0.f) << "triangle " << t / 3;
        // This compares the normal with the direction from the origin, so it suits solids centred
        // there. It catches a face whose winding and normal are both flipped, which the check
        // above would accept.
        if (closed) {
            const Vector3 centroid = (a + b + c) / 3.f;
            ASSERT_GE(Vector3::Dot(centroid, normal), -1e-4f) << "triangle " << t / 3;
        }
    }
}

TEST_P(PrimitiveMeshShape, FrontFacesWindTheWayTheCameraSeesThem) {
    ExpectFrontFacesOutwards(PrimitiveMesh::Build(GetParam().type), GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveMeshShape,
    ::testing::Values(ShapeCase{"Cube", PrimitiveType::Cube, true},
                      ShapeCase{"Sphere", PrimitiveType::Sphere, true},
                      ShapeCase{"Capsule", PrimitiveType::Capsule, true},
                      ShapeCase{"Cylinder", PrimitiveType::Cylinder, true},
                      ShapeCase{"Plane", PrimitiveType::Plane, false},
                      ShapeCase{"Quad", PrimitiveType::Quad, false},
                      ShapeCase{"Cone", PrimitiveType::Cone, true},
                      ShapeCase{"Pyramid", PrimitiveType::Pyramid, true},
                      ShapeCase{"Wedge", PrimitiveType::Wedge, true},
                      ShapeCase{"RoundedCube", PrimitiveType::RoundedCube, true},
                      ShapeCase{"ChamferedCube", PrimitiveType::ChamferedCube, true}),
    [](const auto& info) { return info.param.name; });

TEST(PrimitiveMesh, FlatShapesFaceTheDocumentedWay) {
    const PrimitiveMesh plane = PrimitiveMesh::Build(PrimitiveType::Plane);
    for (const MeshVertex& vertex : plane.vertices()) EXPECT_EQ(vertex.normal, Vector3::up);
    const PrimitiveMesh quad = PrimitiveMesh::Build(PrimitiveType::Quad);
    for (const MeshVertex& vertex : quad.vertices()) EXPECT_EQ(vertex.normal, Vector3::back);
}

TEST(PrimitiveMesh, RoundShapesAtEveryDetailLevelStayClosedAndShrinkWithFewerSegments) {
    for (const PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule,
                                     PrimitiveType::Cylinder, PrimitiveType::Cone}) {
        ASSERT_TRUE(PrimitiveMesh::IsRound(type));
        EXPECT_EQ(PrimitiveMesh::Build(type).indices(),
                  PrimitiveMesh::Build(type, PrimitiveMesh::kRoundSegments).indices());
        // The full build is the yardstick for level 1; after that each level must have strictly
        // fewer indices than the one before it.
        std::size_t finer = PrimitiveMesh::Build(type).indices().size();
        for (std::size_t level = 1; level < MeshDetail::kLevels; ++level) {
            SCOPED_TRACE(testing::Message()
                         << "shape " << static_cast<int>(type) << " level " << level);
            const PrimitiveMesh mesh = PrimitiveMesh::Build(type, MeshDetail::kSegments[level]);
            ExpectFrontFacesOutwards(mesh, true);
            EXPECT_LT(mesh.indices().size(), finer);
            finer = mesh.indices().size();
            // The silhouette round the axis still reaches the full width.
            float widest = 0.f;
            // Holds only if a vertex lies on the X axis. A six-sided ring turned by half a step
            // would reach just 0.5 * cos(30°) = 0.433.
            for (const MeshVertex& vertex : mesh.vertices())
                widest = std::max(widest, std::abs(vertex.position.x));
            EXPECT_NEAR(widest, 0.5f, 1e-4f);
        }
    }
    // For a shape that isn't round the segment count changes nothing: asking for 6 gives the same
    // indices as the default.
    EXPECT_FALSE(PrimitiveMesh::IsRound(PrimitiveType::Pyramid));
    EXPECT_EQ(PrimitiveMesh::Build(PrimitiveType::Pyramid, 6).indices(),
              PrimitiveMesh::Build(PrimitiveType::Pyramid).indices());
}

}  // namespace
}  // namespace engine
