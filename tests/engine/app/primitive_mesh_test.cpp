#include "engine/app/primitive_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST_P(PrimitiveMeshShape, FrontFacesWindTheWayTheCameraSeesThem) {
    const PrimitiveMesh mesh = PrimitiveMesh::Build(GetParam().type);
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    ASSERT_EQ(i.size() % 3, 0u);
    for (std::size_t t = 0; t < i.size(); t += 3) {
        const Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        const Vector3 normal = v[i[t]].normal;
        EXPECT_NEAR(normal.magnitude(), 1.f, 1e-4f);
        // In the engine's left-handed world the plain cross product of a front face points
        // inwards (the view matrix mirrors it back).
        ASSERT_LT(Vector3::Dot(Vector3::Cross(b - a, c - a), normal), 0.f) << "triangle " << t / 3;
        if (GetParam().closed) {
            const Vector3 centroid = (a + b + c) / 3.f;
            ASSERT_GE(Vector3::Dot(centroid, normal), -1e-4f) << "triangle " << t / 3;
        }
    }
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

}  // namespace
}  // namespace engine
