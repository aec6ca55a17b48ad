#include "engine/app/mesh_detail.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {
namespace {

/// How far a polygon of `sides` inside a circle of `radius` falls short of it.
float Shortfall(float radius, int sides) {
    return radius * (1.f - std::cos(Mathf::PI / static_cast<float>(sides)));
}

TEST(MeshDetail, TakesTheCoarsestLevelWhoseSilhouetteStaysWithinTheTolerance) {
    for (const float pixels : {0.f, 0.5f, 2.f, 3.f, 5.f, 8.f, 20.f, 60.f, 400.f}) {
        SCOPED_TRACE(testing::Message() << pixels << " px");
        const std::size_t level = MeshDetail::LevelForRadius(pixels);
        ASSERT_LT(level, MeshDetail::kLevels);
        if (level > 0) {
            EXPECT_LE(Shortfall(pixels, MeshDetail::kSegments[level]), MeshDetail::kTolerance);
        }
        if (level + 1 < MeshDetail::kLevels) {
            EXPECT_GT(Shortfall(pixels, MeshDetail::kSegments[level + 1]), MeshDetail::kTolerance);
        }
    }
    EXPECT_EQ(MeshDetail::LevelForRadius(0.5f), MeshDetail::kLevels - 1);
    EXPECT_EQ(MeshDetail::LevelForRadius(400.f), 0u);
}

class MeshDetailCamera : public ::testing::Test {
protected:
    // A camera at the origin looking down -Z, 960 pixels high.
    static constexpr float kPixelsHigh = 960.f;

    static std::size_t LevelOf(const Matrix4x4& projection, const Vector3& at, float scale) {
        const MeshDetail detail(projection, projection, kPixelsHigh);
        return detail.Level(Matrix4x4::TRS(at, Quaternion::identity, Vector3::one * scale));
    }
    const Matrix4x4 perspective_ = Matrix4x4::Perspective(50.f, 0.5625f, 0.3f, 1000.f);
};

TEST_F(MeshDetailCamera, FarOrSmallShapesGoCoarserNearAndLargeOnesStayFull) {
    const std::size_t near = LevelOf(perspective_, {0.f, 0.f, -2.f}, 1.f);
    const std::size_t far = LevelOf(perspective_, {0.f, 0.f, -400.f}, 1.f);
    EXPECT_EQ(near, 0u);
    EXPECT_EQ(far, MeshDetail::kLevels - 1);
    // Tenfold larger at tenfold the distance shows as large.
    EXPECT_EQ(LevelOf(perspective_, {0.f, 0.f, -40.f}, 1.f),
              LevelOf(perspective_, {0.f, 0.f, -400.f}, 10.f));
    // An eye-sized sphere where a fighter's head is drawn finely.
    EXPECT_GT(LevelOf(perspective_, {0.f, 0.f, -20.f}, 0.1f),
              LevelOf(perspective_, {0.f, 0.f, -20.f}, 0.7f));
}

TEST_F(MeshDetailCamera, ShapesAtOrBehindTheCameraStayFull) {
    EXPECT_EQ(LevelOf(perspective_, {0.f, 0.f, 0.f}, 0.01f), 0u);
    EXPECT_EQ(LevelOf(perspective_, {0.f, 0.f, 50.f}, 0.01f), 0u);
}

TEST_F(MeshDetailCamera, TheWidestAxisOfAStretchedShapeCounts) {
    const MeshDetail detail(perspective_, perspective_, kPixelsHigh);
    const Vector3 at{0.f, 0.f, -60.f};
    const std::size_t thin =
        detail.Level(Matrix4x4::TRS(at, Quaternion::identity, {0.1f, 0.1f, 0.1f}));
    const std::size_t tall =
        detail.Level(Matrix4x4::TRS(at, Quaternion::identity, {0.1f, 4.f, 0.1f}));
    EXPECT_LT(tall, thin);
}

TEST_F(MeshDetailCamera, AnOrthographicCameraSizesByItsViewHeightAlone) {
    // Five units half-height over 960 pixels: a unit sphere is 96 pixels across at any depth.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-2.8f, 2.8f, -5.f, 5.f, 0.3f, 1000.f);
    EXPECT_EQ(LevelOf(ortho, {0.f, 0.f, -2.f}, 1.f), LevelOf(ortho, {0.f, 0.f, -900.f}, 1.f));
    EXPECT_EQ(LevelOf(ortho, {0.f, 0.f, -900.f}, 1.f), MeshDetail::LevelForRadius(48.f));
}

}  // namespace
}  // namespace engine
