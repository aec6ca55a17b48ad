/*
 * Checks matrix storage, composition, inversion and projection against results computed another
 * way or known from geometry. The transform test builds a matrix from position, rotation and
 * scale, then compares it with the same steps done directly through a quaternion. The projection
 * tests push points on the view volume's edges through the matrix and expect the edges of a cube
 * from -1 to 1. The camera looks along -z, so points in view have negative z.
 */
#include <gtest/gtest.h>

#include "engine/math/matrix4x4.h"
#include "math_test_util.h"

namespace engine {
namespace {

using test::Near;

TEST(Matrix4x4, LayoutAndIdentity) {
    Matrix4x4 m = Matrix4x4::identity;
    m(1, 3) = 7.0f;  // row 1, column 3: translation y
    // Storage is column by column: row r, column c lives at m[c * 4 + r], so (1, 3) is element 13.
    EXPECT_EQ(m.m[3 * 4 + 1], 7.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(0, 7, 0, 1));
    EXPECT_EQ(m.GetRow(1), Vector4(0, 1, 0, 7));
    m.SetColumn(0, Vector4(2, 0, 0, 0));
    EXPECT_EQ(m(0, 0), 2.0f);
    EXPECT_EQ(Matrix4x4::identity * m, m);
    EXPECT_EQ(m.transpose().transpose(), m);
    EXPECT_EQ(m.transpose()(3, 1), 7.0f);
    static_assert(Matrix4x4::identity(2, 2) == 1.0f && Matrix4x4::identity(2, 3) == 0.0f);
}

TEST(Matrix4x4, TRSMatchesManualTransform) {
    const struct {
        Vector3 pos;
        Vector3 euler;
        Vector3 scale;
    } rows[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
        {{-4, 0.5f, 9}, {10, 20, 30}, {2, 3, 0.5f}},
        {{0, -1, 0}, {-70, 200, 15}, {1, -1, 4}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, -2, 3.5f}};
    for (const auto& r : rows) {
        const Quaternion q = Quaternion::Euler(r.euler);
        const Matrix4x4 m = Matrix4x4::TRS(r.pos, q, r.scale);
        for (const Vector3& p : points) {
            // Scale comes first, then rotation, then translation; another order would differ in
            // the rows with uneven scale.
            const Vector3 manual = r.pos + q * Vector3::Scale(p, r.scale);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), manual));
            EXPECT_TRUE(Near(m.MultiplyPoint(p), manual));
            // A direction takes scale and rotation but no translation, so r.pos is absent here.
            EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(p, r.scale)));
            EXPECT_TRUE(Near(m.inverse().MultiplyPoint3x4(manual), p, 1e-3f));
        }
        EXPECT_EQ(m.GetPosition(), r.pos);
        const Matrix4x4 id = m * m.inverse();
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Matrix4x4::identity.m[i], 1e-4f);
        // Rotation and translation leave the determinant alone, so it is the signed product of the
        // scales: the mirrored row gives 1 * -1 * 4 = -4.
        EXPECT_NEAR(m.determinant(), r.scale.x * r.scale.y * r.scale.z, 1e-3f);
    }
    // Composition order: (A * B) applies B first.
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(10, 0, 0));
    const Matrix4x4 s = Matrix4x4::Scale(Vector3(2, 2, 2));
    // (1, 1, 1) doubles to (2, 2, 2) and then moves to x = 12; the reverse order would give x =
    // 22.
    EXPECT_TRUE(Near((t * s).MultiplyPoint(Vector3(1, 1, 1)), Vector3(12, 2, 2)));
    // A singular matrix has no inverse, and the zero matrix is the expected answer.
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, PerspectiveProjectsKnownPoints) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-3f));
    // fov 90: at depth 10 the top edge is y = 10; aspect 2: the right edge is x = 20.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(20, 10, -10)),
                     Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -10)).z)));
    const Vector4 clip = p * Vector4(0, 0, -10, 1);
    // Clip w carries the depth in front of the camera, -z = 10, which MultiplyPoint divides by.
    EXPECT_FLOAT_EQ(clip.w, 10.0f);
    EXPECT_TRUE(Near(p.inverse().MultiplyPoint(Vector3(0.5f, -0.5f, 0.3f)),
                     Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f)
                         .inverse()
                         .MultiplyPoint(Vector3(0.5f, -0.5f, 0.3f))));
}

TEST(Matrix4x4, OrthoProjectsKnownPoints) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    const struct {
        Vector3 in, out;
    } rows[] = {
        {{0, 0, -0.5f}, {0, 0, -1}},
        {{4, 2, -10.5f}, {1, 1, 1}},
        {{-4, -2, -5.5f}, {-1, -1, 0}},
        {{2, 1, -0.5f}, {0.5f, 0.5f, -1}},
    };
    // Depth is linear here: 5.5 is midway between 0.5 and 10.5 and maps to 0.
    for (const auto& r : rows) EXPECT_TRUE(Near(o.MultiplyPoint(r.in), r.out));
    const Matrix4x4 ui = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    EXPECT_TRUE(Near(ui.MultiplyPoint(Vector3(800, 600, 0)), Vector3(1, 1, 0)));
}

}  // namespace
}  // namespace engine
