/*
 * Checks curve evaluation at, between and beyond the keys, the preset curves, and how editing
 * keeps keys in time order and reports their positions.
 */
#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"

namespace engine {
namespace {

TEST(AnimationCurve, PassesThroughKeysAndClamps) {
    // Keyframe takes time, value, incoming tangent, outgoing tangent.
    const AnimationCurve c{Keyframe(0, 0, 0, 2), Keyframe(1, 3, -1, 1), Keyframe(3, -2, 0.5f, 0)};
    for (const Keyframe& k : c.keys()) EXPECT_FLOAT_EQ(c.Evaluate(k.time), k.value) << k.time;
    // Beyond the ends the nearest key's value holds, whatever its tangent. An empty curve gives 0,
    // and a single key gives its value at other times too.
    EXPECT_EQ(c.Evaluate(-5.0f), 0.0f);
    EXPECT_EQ(c.Evaluate(10.0f), -2.0f);
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurve, HermiteMidpoint) {
    // Midpoint of a Hermite segment: (v0 + v1) / 2 + dt * (m0 - m1) / 8.
    const struct {
        // Third row: both values are 0, dt is 2 and the tangents are 4 and -4, so the midpoint is
        // 0 + 2 * 8 / 8 = 2.
        Keyframe k0, k1;
    } rows[] = {
        {{0, 0, 0, 0}, {1, 1, 0, 0}},   {{0, 0, 1, 1}, {1, 1, 1, 1}},
        {{0, 0, 4, 4}, {2, 0, -4, -4}}, {{1, 2, 0, -3}, {3, 5, 6, 0}},
        {{-1, 1, 0, 0}, {1, 1, 0, 0}},
    };
    for (const auto& r : rows) {
        const AnimationCurve c{r.k0, r.k1};
        const float dt = r.k1.time - r.k0.time;
        const float expected =
            (r.k0.value + r.k1.value) / 2 + dt * (r.k0.outTangent - r.k1.inTangent) / 8;
        EXPECT_NEAR(c.Evaluate((r.k0.time + r.k1.time) / 2), expected, 1e-5f);
    }
}

TEST(AnimationCurve, Presets) {
    const AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve flat = AnimationCurve::Constant(0, 5, 3);
    // The step 0.125 is exact in binary, so the loop does reach t = 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_NEAR(lin.Evaluate(t * 2), t * 10, 1e-4f);
        EXPECT_NEAR(ease.Evaluate(t), Mathf::SmoothStep(0, 1, t), 1e-5f);
        EXPECT_EQ(flat.Evaluate(t * 5), 3.0f);
    }
}

TEST(AnimationCurve, EditingKeys) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the index where the key landed: time 0 goes in front and pushes the key at
    // time 1 to index 1.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0.5f, 5.0f)), 1);
    EXPECT_EQ(c.AddKey(0.5f, 7.0f), -1);  // time taken
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c[2].value, 10.0f);
    // The times are 0, 0.5 and 1 here; moving the middle key to 2 makes it last, hence the new
    // index 2.
    EXPECT_EQ(c.MoveKey(1, Keyframe(2.0f, 1.0f)), 2);
    EXPECT_EQ(c.keys().back().time, 2.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);
    // Infinite tangent: stepped.
    const AnimationCurve step{Keyframe(0, 1, 0, Mathf::Infinity),
                              Keyframe(1, 2, Mathf::Infinity, 0)};
    // Just before the second key the first value still holds; a blend would be close to 2.
    EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
}

}  // namespace
}  // namespace engine
