/*
 * Checks the triangles and batches that UiMesh produces, on the CPU alone. For filled images, Fill
 * builds one image and reduces its triangles to a covered area and a centroid; the case table then
 * states how much of the rect must be covered and towards which side. Area alone could not tell a
 * fill from the left from one from the right, hence the centroid. A separate test adds plain rects
 * to see when a new batch starts.
 */
#include "engine/app/ui_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Filled images measured by what their triangles cover in a 200 x 100 rect at (10, 20).
class UiMeshFillTest : public ::testing::Test {
protected:
    // The centroid is in the same coordinates as the rect and stays at its initial value when
    // nothing is covered.
    struct Coverage {
        float area = 0.f;
        Vector2 centroid;
    };

    Coverage Fill(Image::FillMethod method, int origin, bool clockwise, float amount) {
        Image image;
        image.type = Image::Type::Filled;
        image.fillMethod = method;
        image.fillOrigin = origin;
        image.fillClockwise = clockwise;
        image.SetFillAmount(amount);
        // The mesh collects what is added to it, so leftovers from an earlier call would count
        // towards the area.
        mesh.Clear();
        mesh.AddFilled(Matrix4x4::identity, kRect, image, Color::white, 7);
        Coverage coverage;
        const auto& v = mesh.vertices();
        // The vertices are a plain triangle list, three in a row per triangle. Writing the bound
        // as i + 2 < size avoids the unsigned wrap-around that size - 2 would have on an empty
        // mesh.
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vector2 a(v[i].position.x, v[i].position.y);
            const Vector2 b(v[i + 1].position.x, v[i + 1].position.y);
            const Vector2 c(v[i + 2].position.x, v[i + 2].position.y);
            // Half the absolute cross product, so winding does not matter. Overlapping triangles
            // count twice and push the fraction above the expected one.
            const float area =
                std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            coverage.area += area;
            // Weighted by area, so the result does not depend on how the shape is cut into
            // triangles.
            coverage.centroid += (a + b + c) / 3.f * area;
        }
        // A fill amount of 0 covers nothing, and dividing would give NaN.
        if (coverage.area > 0.f) coverage.centroid /= coverage.area;
        return coverage;
    }

    static constexpr Rect kRect{10.f, 20.f, 200.f, 100.f};
    static constexpr float kArea = 200.f * 100.f;
    UiMesh mesh;
};

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float coveredFraction;
    Vector2 centroidSide;  // sign of the centroid's offset from the rect centre per axis (0: any)
};

// Adds only the parameter interface, because the fixture already derives from Test and
// TestWithParam would bring in a second copy of it.
class UiMeshFill : public UiMeshFillTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiMeshFill, CoversTheExpectedPartOfTheRect) {
    const FillCase& c = GetParam();
    const Coverage coverage = Fill(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(coverage.area / kArea, c.coveredFraction, 1e-3f);
    const Vector2 offset = coverage.centroid - kRect.center();
    // An offset must exceed one unit to count as a side. A quarter filled from the left spans x 10
    // to 60, so its centroid is at 35, 75 left of the centre at 110.
    for (int axis = 0; axis < 2; ++axis) {
        if (c.centroidSide[axis] > 0.f) {
            EXPECT_GT(offset[axis], 1.f) << "axis " << axis;
        } else if (c.centroidSide[axis] < 0.f) {
            EXPECT_LT(offset[axis], -1.f) << "axis " << axis;
        }
    }
    // An empty fill need not produce a batch, so the texture is looked up only when something is
    // covered.
    if (c.coveredFraction > 0.f) {
        ASSERT_FALSE(mesh.batches().empty());
        EXPECT_EQ(mesh.batches().back().state.texture, 7u);
    }
}

using M = Image::FillMethod;
// The meaning of an origin number depends on the method: 1 is the right edge for Horizontal but
// the top for Vertical. In the Radial90 half case the triangle's centroid lies about 33 left of
// and 17 above the centre, which gives the signs (-1, 1).
INSTANTIATE_TEST_SUITE_P(
    Fills, UiMeshFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", M::Horizontal, 0, true, 0.25f, 0.25f, {-1.f, 0.f}},
        FillCase{"HorizontalFromRight", M::Horizontal, 1, true, 0.25f, 0.25f, {1.f, 0.f}},
        FillCase{"VerticalFromTop", M::Vertical, 1, true, 0.5f, 0.5f, {0.f, 1.f}},
        FillCase{"Radial360Full", M::Radial360, 0, true, 1.f, 1.f, {0.f, 0.f}},
        // From the bottom clockwise the first quarter is the bottom-left quadrant.
        FillCase{"Radial360BottomClockwise", M::Radial360, 0, true, 0.25f, 0.25f, {-1.f, -1.f}},
        FillCase{"Radial360BottomAnticlockwise", M::Radial360, 0, false, 0.25f, 0.25f, {1.f, -1.f}},
        FillCase{"Radial360TopHalf", M::Radial360, 2, true, 0.5f, 0.5f, {1.f, 0.f}},
        FillCase{"Radial180Bottom", M::Radial180, 0, true, 0.5f, 0.5f, {-1.f, 0.f}},
        FillCase{"Radial180Full", M::Radial180, 1, false, 1.f, 1.f, {0.f, 0.f}},
        // From the bottom-left corner clockwise the first half is the triangle above the diagonal.
        FillCase{"Radial90BottomLeft", M::Radial90, 0, true, 0.5f, 0.5f, {-1.f, 1.f}},
        FillCase{"Radial90TopRightFull", M::Radial90, 2, true, 1.f, 1.f, {0.f, 0.f}},
        FillCase{"Empty", M::Radial360, 0, true, 0.f, 0.f, {0.f, 0.f}}),
    [](const auto& info) { return info.param.name; });

// The second rect differs only in colour and joins the first: two rects of 6 vertices make a count
// of 12. The third changes the texture and the fourth only the clip, so the last batch starts
// after three rects, at 18.
TEST_F(UiMeshFillTest, BatchesBreakOnlyWhenTextureOrClipChange) {
    mesh.AddRect(Matrix4x4::identity, kRect, {0.f, 0.f, 1.f, 1.f}, Color::white, 1);
    mesh.AddRect(Matrix4x4::identity, kRect, {0.f, 0.f, 1.f, 1.f}, Color::red, 1);
    mesh.AddRect(Matrix4x4::identity, kRect, {0.f, 0.f, 1.f, 1.f}, Color::white, 2);
    mesh.SetClip(Rect{0.f, 0.f, 5.f, 5.f});
    mesh.AddRect(Matrix4x4::identity, kRect, {0.f, 0.f, 1.f, 1.f}, Color::white, 2);
    ASSERT_EQ(mesh.batches().size(), 3u);
    EXPECT_EQ(mesh.batches()[0].count, 12);
    EXPECT_EQ(mesh.batches()[2].first, 18);
    EXPECT_TRUE(mesh.batches()[2].state.clip.has_value());
}

}  // namespace
}  // namespace engine
