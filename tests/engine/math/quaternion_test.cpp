/*
 * Checks rotations by what they do to vectors and by the angle between them, since different
 * component values can describe the same rotation. Euler angles are compared with products of
 * single-axis rotations, then converted back. The builders that take directions are checked by
 * applying their result to a known vector. Inputs include the awkward cases: pitch at 90 degrees,
 * opposite directions, a zero direction, and an up vector parallel to forward.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "math_test_util.h"

namespace engine {
namespace {

using test::AngleGap;
using test::Near;
using test::SameRotation;

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 table[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0},     {0, 0, 60},
                             {10, 20, 30}, {-40, 170, 5},  {80, -30, 120}, {90, 45, 0},
                             {-90, 10, 0}, {200, 300, 400}};
    for (const Vector3& e : table) {
        // In a product the right-hand factor acts first, so z is on the right and y on the left.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up) *
                                    Quaternion::AngleAxis(e.x, Vector3::right) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected))
            << e.x << "," << e.y << "," << e.z;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected));
    }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Canonical inputs (x within [-90, 90]) come back as the same angles modulo 360.
    const Vector3 canonical[] = {{0, 0, 0},       {10, 20, 30},  {-40, 170, 5},  {80, 300, 120},
                                 {-85, -30, -60}, {0, 359, 0},   {45, 90, 180},  {89.5f, 10, 20},
                                 {90, 45, 0},     {-90, 200, 0}, {280, 10, 350}, {5, 180, 270}};
    // At x = 90 or -90, y and z turn about the same line and only their combination can be
    // recovered. Those rows use z = 0, which is the split expected back.
    for (const Vector3& e : canonical) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // The upper bound is strict: a tiny negative angle plus 360 can round to exactly 360
            // in float and must still come back below it.
            EXPECT_LT(back[i], 360.0f);
            // The gap is taken modulo 360, so -40 matches a returned 320.
            EXPECT_LT(AngleGap(back[i], e[i]), 0.05f)
                << "axis " << i << " of " << e.x << "," << e.y << "," << e.z;
        }
    }
    // Any input comes back as an equivalent rotation.
    const Vector3 any[] = {
        {120, 0, 0}, {135, 45, 10}, {-170, 30, -20}, {90, 30, 40}, {1000, -500, 77}};
    // These inputs have a pitch out of range, or a pitch of 90 with a nonzero z, so the angles may
    // change and only the rotation is compared.
    for (const Vector3& e : any) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.05f))
            << e.x << "," << e.y << "," << e.z;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(back[i] >= 0.0f && back[i] < 360.0f);
    }
    // A pitch of 120 folds to 180 - 120 = 60, with y and z each turned by 180 to make up for it.
    EXPECT_TRUE(Near(Quaternion::Euler(120, 0, 0).eulerAngles(), Vector3(60, 180, 180), 1e-3f));
}

TEST(Quaternion, RotatesVectors) {
    const struct {
        Quaternion q;
        Vector3 in, out;
    } rows[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
        {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(180, Vector3::up), Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        {Quaternion::identity, Vector3(1, 2, 3), Vector3(1, 2, 3)},
        {Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0), Vector3::forward,
         Vector3::down},
        {Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0), Vector3::forward,
         Vector3::right},
    };
    // The two product rows show that order matters. Pitch first sends forward to down, which the
    // yaw leaves alone; yaw first sends it to right, which the pitch leaves alone.
    for (const auto& r : rows) EXPECT_TRUE(Near(r.q * r.in, r.out));
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // Equality ignores overall sign, because negating the four components gives the same rotation.
    EXPECT_TRUE(Quaternion(-q.x, -q.y, -q.z, -q.w) == q);
}

TEST(Quaternion, LookRotation) {
    const struct {
        Vector3 forward, up;
    } rows[] = {
        {Vector3::forward, Vector3::up},
        {Vector3::right, Vector3::up},
        {Vector3::back, Vector3::up},
        {Vector3(1, 1, 1), Vector3::up},
        {Vector3(0, -1, 2), Vector3::up},
        {Vector3::up, Vector3::forward},
        {Vector3(3, 0, 1), Vector3(0.2f, 1, 0)},
    };
    for (const auto& r : rows) {
        const Quaternion q = Quaternion::LookRotation(r.forward, r.up);
        EXPECT_TRUE(Near(q * Vector3::forward, r.forward.normalized()));
        // up stays in the plane of forward and the requested up, on its side.
        const Vector3 up = q * Vector3::up;
        // The cross product is the normal of the plane holding forward and the requested up, so a
        // zero dot product means the resulting up has not rolled out of that plane.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(r.forward, r.up).normalized()), 0.0f, 1e-4f);
        // The plane test alone would also accept an upside-down result.
        EXPECT_GT(Vector3::Dot(up, r.up), 0.0f);
    }
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // A zero direction gives nothing to look along, and the expected answer is no rotation.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    // Degenerate up: still looks along forward.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(Quaternion, FromToRotation) {
    const struct {
        Vector3 from, to;
    } rows[] = {
        {Vector3::forward, Vector3::right},       {Vector3::up, Vector3(1, 1, 0)},
        {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)}, {Vector3::forward, Vector3::forward},
        {Vector3::forward, Vector3::back},        {Vector3::up, Vector3::down},
        {Vector3(1, 1, 0), Vector3(-1, -1, 0)},
    };
    // For opposite vectors the cross product is zero and gives no axis, so any perpendicular axis
    // will do. That is why the checks look at the outcome and not at the components.
    for (const auto& r : rows) {
        const Quaternion q = Quaternion::FromToRotation(r.from, r.to);
        EXPECT_TRUE(Near(q * r.from.normalized(), r.to.normalized()));
        // The turn must equal the angle between the vectors, which rules out extra twist about the
        // target direction.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(r.from, r.to),
                    0.05f);
    }
}

TEST(Quaternion, InterpolationAndAngles) {
    const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // t is clamped to 1, so the result stops at b.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Lerp and Slerp agree at the midpoint by symmetry; they need not agree at other values of t.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    // A 120 degree limit exceeds the 90 degree gap, and the result must not pass b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 120.0f), b));
    const Quaternion n = Quaternion(1, 2, 3, 4).normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 2 on the way in but must come back with unit length, and the angle must
    // not be scaled by it.
    Quaternion::AngleAxis(70.0f, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::forward));
}

}  // namespace
}  // namespace engine
