/*
 * Checks rectangles, boxes, rays, planes and the view frustum with hand-computed shapes. Edge
 * cases get most of the attention: touching borders, negative sizes, rays that start inside or
 * point away, directions that are not unit length, and boxes whose centre is outside the view
 * although part of them is in it.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/frustum.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "math_test_util.h"

namespace engine {
namespace {

using test::Near;

TEST(Rect, AccessorsAndContainment) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMin(), 10.0f);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_EQ(r.size(), Vector2(30, 40));
    EXPECT_EQ(r.position(), Vector2(10, 20));
    EXPECT_EQ(r.min(), Vector2(10, 20));
    EXPECT_EQ(r.max(), Vector2(40, 60));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    // The minimum edges belong to the rectangle and the maximum edges do not: (10, 20) is inside,
    // but (40, 40) is outside because its x equals xMax. Rectangles laid side by side therefore
    // share no point.
    const struct {
        Vector2 p;
        bool inside;
    } rows[] = {
        {{10, 20}, true},  {{25, 40}, true},    {{39.9f, 59.9f}, true}, {{40, 40}, false},
        {{25, 60}, false}, {{9.9f, 30}, false}, {{-25, -40}, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(r.Contains(row.p), row.inside) << row.p.x << "," << row.p.y;
    // Covers 5 to 10 on both axes, since the size runs backwards from the position.
    EXPECT_TRUE(Rect(10, 10, -5, -5).Contains(Vector2(7, 7)));  // negative size
    EXPECT_TRUE(r.Overlaps(Rect(35, 55, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));  // only touching
    EXPECT_FALSE(r.Overlaps(Rect(0, 0, 5, 5)));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(25, 40)), Vector2(0.5f, 0.5f));
}

TEST(Bounds, ContainmentAndGrowth) {
    // The constructor takes the centre and the full size; extents is half of that, so this box
    // runs from (0, 0, 0) to (2, 4, 6).
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    const struct {
        // Unlike Rect, the maximum corner counts as inside.
        Vector3 p;
        bool inside;
    } rows[] = {
        {{1, 2, 3}, true},      {{0, 0, 0}, true},      {{2, 4, 6}, true},
        {{2.01f, 2, 3}, false}, {{1, -0.1f, 3}, false},
    };
    for (const auto& r : rows) EXPECT_EQ(b.Contains(r.p), r.inside);
    // Each axis is clamped on its own: 5 goes down to 2, 1 stays and -2 goes up to 0.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 1, -2)), Vector3(2, 1, 0));
    EXPECT_EQ(b.ClosestPoint(Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 2, 3), Vector3(2, 2, 2))));  // touching face
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(5, 2, 3), Vector3(2, 2, 2))));
    b.Encapsulate(Vector3(-2, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-2, 0, 0));
    // The added box reaches from 9 to 11 in y, so the maximum grows in y alone; its x and z stay
    // at 2 and 6.
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(2, 11, 6));
    b.SetMinMax(Vector3::zero, Vector3::one);
    // The amount is added to the full size, so each side moves out by 1 and 0 becomes -1.
    b.Expand(2.0f);
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
}

TEST(Bounds, IntersectRay) {
    const Bounds b(Vector3::zero, Vector3(2, 2, 2));
    const struct {
        // Distances are in world units, whatever the length of dir: from x = 5 to the face at 1 is
        // 4, although dir is 2 long. The diagonal ray enters at (-1, -1, 0), which is 4 * sqrt(2)
        // away, and a ray starting inside hits at 0.
        Vector3 origin, dir;
        bool hit;
        float distance;
    } rows[] = {
        {{0, 0, -5}, {0, 0, 1}, true, 4.0f},
        {{0, 0, -5}, {0, 0, -1}, false, 0.0f},
        {{0, 3, -5}, {0, 0, 1}, false, 0.0f},
        {{0, 0, 0}, {1, 0, 0}, true, 0.0f},
        {{-5, -5, 0}, {1, 1, 0}, true, 4.0f * std::sqrt(2.0f)},
        {{5, 0.5f, 0.5f}, {-2, 0, 0}, true, 4.0f},
    };
    for (const auto& r : rows) {
        float d = -1.0f;
        EXPECT_EQ(b.IntersectRay(Ray(r.origin, r.dir), d), r.hit);
        // The distance is compared on a hit alone; for a miss the rows hold a mere filler.
        if (r.hit) {
            EXPECT_NEAR(d, r.distance, 1e-4f);
        }
    }
}

TEST(RayAndPlane, Raycast) {
    // The ray normalises its direction. With the raw length of 10, GetPoint(2) would land at y =
    // -15 instead of 3.
    const Ray ray(Vector3(0, 5, 0), Vector3(0, -10, 0));
    EXPECT_EQ(ray.direction, Vector3::down);
    EXPECT_EQ(ray.GetPoint(2.0f), Vector3(0, 3, 0));
    // Normal first, then a point on the plane. The normal is scaled to unit length, so this is the
    // plane y = 1 and the ray from y = 5 meets it after 4.
    const Plane ground(Vector3(0, 3, 0), Vector3(7, 1, 7));
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 4, 0)), 3.0f);
    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    // One ray points away from the plane and one runs parallel to it. Afterwards enter is 0, so
    // the 4 from the earlier hit does not linger.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::up), enter));
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(3, 9, 3)), Vector3(3, 1, 3)));
}

TEST(Frustum, KeepsWhatTheCameraMaySeeAndDropsWhatLiesWhollyOutside) {
    // A camera at the origin looking down -z, 60 degrees high, square, 0.3 to 100.
    const Frustum frustum(Matrix4x4::Perspective(60.f, 1.f, 0.3f, 100.f));
    // Reaches half a unit to each side of its centre; toWorld then moves, turns and stretches it.
    const Bounds unit(Vector3::zero, Vector3::one);
    const Quaternion quarterTurn = Quaternion::Euler(0.f, 90.f, 0.f);
    // At depth 10 the view is about 5.8 wide to each side. The long box spans x from -5 to 45 and
    // so reaches in, though its centre at 20 is outside. Turned, it spans z from -35 to 15 at x
    // near 30, while the view is just 20 wide at depth 35. The box at -0.1 extends to -0.6, across
    // the near plane at -0.3.
    const struct {
        const char* name;
        Matrix4x4 toWorld;
        bool kept;
    } rows[] = {
        {"ahead", Matrix4x4::Translate({0, 0, -10}), true},
        {"behind", Matrix4x4::Translate({0, 0, 10}), false},
        {"past the far plane", Matrix4x4::Translate({0, 0, -200}), false},
        {"nearer than the near plane", Matrix4x4::Translate({0, 0, -0.1f}), true},
        {"off to the right", Matrix4x4::Translate({50, 0, -10}), false},
        {"above", Matrix4x4::Translate({0, 50, -10}), false},
        {"a long box reaching in from the side",
         Matrix4x4::TRS({20, 0, -10}, Quaternion::identity, {50, 1, 1}), true},
        {"the same box turned to run beside the view",
         Matrix4x4::TRS({30, 0, -10}, quarterTurn, {50, 1, 1}), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(frustum.Overlaps(row.toWorld, unit), row.kept) << row.name;
    // The view moves the planes with the camera: turned a quarter, what was ahead is beside it.
    const Matrix4x4 turned =
        Matrix4x4::Perspective(60.f, 1.f, 0.3f, 100.f) * Matrix4x4::Rotate(quarterTurn).inverse();
    const Vector3 ahead = quarterTurn * Vector3(0, 0, -10);
    EXPECT_TRUE(Frustum(turned).Overlaps(Matrix4x4::Translate(ahead), unit));
    EXPECT_FALSE(Frustum(turned).Overlaps(Matrix4x4::Translate({0, 0, -10}), unit));
}

}  // namespace
}  // namespace engine
