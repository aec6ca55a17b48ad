/*
 * Checks the two, three and four component vectors with inputs whose results can be worked out by
 * hand. Constant expressions are checked at compile time and the rest at run time. Vector equality
 * has a small tolerance, so EXPECT_EQ on vectors is not a bitwise comparison; Near is used where a
 * wider margin is needed. The damping tests pass the same velocity variable to successive calls,
 * because it holds the motion's state between steps.
 */
#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "math_test_util.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector3, ArithmeticAndConstants) {
    constexpr Vector3 a{1, 2, 3};
    static_assert(a + Vector3::one == Vector3(2, 3, 4));
    static_assert(2.0f * a == a * 2.0f);
    static_assert(-Vector3::forward == Vector3::back);
    // This fixes the sign convention of the cross product: up x forward is right, and swapping the
    // operands would give left.
    static_assert(Vector3::Cross(Vector3::up, Vector3::forward) == Vector3::right);
    // A difference of 1e-6 counts as equal, while 1e-3 does not.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1 + 1e-6f, 0, 0));
    EXPECT_TRUE(Vector3(1, 0, 0) != Vector3(1.001f, 0, 0));
    Vector3 b = a;
    // The value goes (1, 2, 3), (2, 3, 4), (4, 6, 8), then zero.
    b += Vector3::one;
    b *= 2.0f;
    b -= Vector3(4, 6, 8);
    b /= 2.0f;
    EXPECT_EQ(b, Vector3::zero);
    EXPECT_EQ(Vector3::Scale(a, Vector3(2, 0, -1)), Vector3(2, 0, -3));
    EXPECT_EQ(a[0] + a[1] + a[2], 6.0f);
}

TEST(Vector3, LengthsAndAngles) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(0, 0, 10).normalized(), Vector3::forward);
    // A vector this short has no reliable direction, so it normalizes to zero and not to a unit
    // vector.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero, Vector3(0, 3, 4)), 5.0f);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    // The sign depends on the axis: seen about up, turning from forward to right is positive and
    // to left is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // The length of the second vector does not matter: 8 / 4 = 2 times (0, 2, 0) gives (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    // Direction and length are blended separately: 45 degrees between the two, with length midway
    // between 1 and 3.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // Opposite vectors have no single plane to turn in, so only the length and the right angle to
    // forward are checked.
    const Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward), 0.0f, 1e-4f);
}

TEST(Vector3, SmoothDampConverges) {
    Vector3 pos, vel;
    const Vector3 target(5, -2, 8);
    for (int i = 0; i < 300; ++i)
        pos = Vector3::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    // The 300 steps cover 5 seconds, twenty times the smoothing time.
    EXPECT_TRUE(Near(pos, target, 1e-3f));
}

TEST(Vector2, SmoothDampConvergesHoldsWithoutTimeAndRespectsTheSpeedCap) {
    Vector2 pos, vel;
    const Vector2 target(3, -4);
    EXPECT_EQ(Vector2::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 0.f), pos);
    for (int i = 0; i < 300; ++i)
        pos = Vector2::SmoothDamp(pos, target, vel, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_LT(Vector2::Distance(pos, target), 1e-3f);
    Vector2 capped, cappedVel;
    // The cap limits the change to 1 * 0.1 = 0.1, so the bound of 0.2 leaves some slack.
    capped = Vector2::SmoothDamp(capped, Vector2(100, 0), cappedVel, 0.1f, 1.f, 0.1f);
    EXPECT_LT(capped.magnitude(), 0.2f);  // at most maxSpeed x smoothTime of change at a time
}

TEST(Vector2, ConversionsAndBasics) {
    const Vector3 v3(Vector2(1, 2));
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(4, 5, 6)), Vector2(4, 5));
    EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2::right), 90.0f, 1e-4f);
    // In 2D there is no axis argument; counterclockwise, from right to up, is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(3, 2)), Vector2(3, 5));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 0.5f), Vector2(0.5f, 0.5f));
}

TEST(Vector4, Basics) {
    const Vector4 v(1, 2, 3, 4);
    EXPECT_EQ(Vector4::Dot(v, Vector4::one), 10.0f);
    EXPECT_EQ(v.xyz(), Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f).w, 1.0f);
    // The fourth component counts as a full axis, so x and w are at right angles.
    EXPECT_NEAR(Vector4::Angle(Vector4(1, 0, 0, 0), Vector4(0, 0, 0, 1)), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).normalized().magnitude(), 1.0f);
}

}  // namespace
}  // namespace engine
