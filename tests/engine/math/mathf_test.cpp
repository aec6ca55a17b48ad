/*
 * Checks the scalar helpers by feeding them fixed inputs and comparing with values worked out by
 * hand. Related cases sit in small tables whose loops stream the input into the failure message,
 * so a broken row can be identified. Exact comparison is used where the float result is exact, and
 * a tolerance where wrapping or smoothing rounds. The damping test feeds value and velocity back
 * in on each step, as a frame loop would.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

TEST(Mathf, ClampAndLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    // Lerp clamps t to 1, so t = 2 stops at 10, while LerpUnclamped extrapolates to 20.
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // An empty range gives 0 instead of dividing 0 by 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    static_assert(Mathf::Lerp(2.0f, 4.0f, 0.5f) == 3.0f);
}

TEST(Mathf, SignAndRounding) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    const struct {
        float in;
        int round, floor, ceil;
    } rows[] = {
        {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3}, {-1.5f, -2, -2, -1}, {-0.2f, 0, -1, 0}, {3.7f, 4, 3, 4},
    };
    // Ties round to the even neighbour: 1.5 and 2.5 both give 2, and -1.5 gives -2.
    for (const auto& r : rows) {
        EXPECT_EQ(Mathf::RoundToInt(r.in), r.round) << r.in;
        EXPECT_EQ(Mathf::FloorToInt(r.in), r.floor) << r.in;
        EXPECT_EQ(Mathf::CeilToInt(r.in), r.ceil) << r.in;
    }
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(Mathf, RepeatAndPingPong) {
    const struct {
        float t, length, repeat, pingpong;
    } rows[] = {
        {0.5f, 3.0f, 0.5f, 0.5f},  {3.5f, 3.0f, 0.5f, 2.5f}, {-1.0f, 3.0f, 2.0f, 1.0f},
        {-4.0f, 3.0f, 2.0f, 2.0f}, {7.0f, 3.0f, 1.0f, 1.0f}, {6.0f, 3.0f, 0.0f, 0.0f},
    };
    // Negative t wraps upward: Repeat(-4, 3) is -4 + 6 = 2. PingPong has a period of twice the
    // length, so 3.5 has turned back to 3 - 0.5 = 2.5.
    for (const auto& r : rows) {
        EXPECT_NEAR(Mathf::Repeat(r.t, r.length), r.repeat, 1e-5f) << r.t;
        EXPECT_NEAR(Mathf::PingPong(r.t, r.length), r.pingpong, 1e-5f) << r.t;
    }
}

TEST(Mathf, Angles) {
    const struct {
        float current, target, delta;
    } rows[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, 190.0f, -170.0f}, {720.0f, 5.0f, 5.0f},   {-90.0f, 90.0f, 180.0f},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(Mathf::DeltaAngle(r.current, r.target), r.delta, 1e-4f)
            << r.current << "->" << r.target;
    // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped back to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // A step larger than the 20 degree gap returns the target as given, 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 300; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // maxSpeed limits the step; deltaTime 0 changes nothing.
    velocity = 0.0f;
    value = 0.0f;
    // Ten steps of 0.1 s at a top speed of 1 cover at most 1 unit, however far away the target is.
    for (int i = 0; i < 10; ++i)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(value, 1.0f + 1e-3f);
    float v2 = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, v2, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(v2, 0.0f);
}

}  // namespace
}  // namespace engine
