#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

// Reference values from the closed forms documented in ease.h (default overshoot, period 0;
// the Flash family with two flashes, so t = 0.25 is the first flash).
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.076120f, 0.292893f},
    {Ease::OutSine, 0.382683f, 0.707107f},
    {Ease::InOutSine, 0.146447f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.003906f, 0.0625f},
    {Ease::OutQuart, 0.683594f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.000977f, 0.03125f},
    {Ease::OutQuint, 0.762695f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.005524f, 0.03125f},
    {Ease::OutExpo, 0.823223f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.031754f, 0.133975f},
    {Ease::OutCirc, 0.661438f, 0.866025f},
    {Ease::InOutCirc, 0.066987f, 0.5f},
    {Ease::InElastic, -0.005524f, -0.052884f},
    {Ease::OutElastic, 1.122379f, 1.052884f},
    {Ease::InOutElastic, 0.025797f, 0.5f},
    {Ease::InBack, -0.064137f, -0.087698f},
    {Ease::OutBack, 0.817410f, 1.087697f},
    {Ease::InOutBack, -0.099682f, 0.5f},
    {Ease::InBounce, 0.027344f, 0.234375f},
    {Ease::OutBounce, 0.472656f, 0.765625f},
    {Ease::InOutBounce, 0.117188f, 0.5f},
    {Ease::Flash, 1.f, 0.5f},
    {Ease::InFlash, 1.f, 0.25f},
    {Ease::OutFlash, 1.f, 0.75f},
    {Ease::InOutFlash, 1.f, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsReferencePoints) {
    static_assert(std::size(kCases) == static_cast<std::size_t>(Ease::InOutFlash) + 1);
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.f), 0.f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 1.f), 1.f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(EaseTest, ElapsedIsMeasuredAgainstTheDurationAndAZeroDurationIsAtTheEnd) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 1.f, 2.f, kDefaultOvershoot, 0.f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.f, 0.f, kDefaultOvershoot, 0.f), 1.f);
}

TEST(EaseTest, FlashCountAndFadeAreTunable) {
    // Three flashes: the first peak is at t = 1/6 and reaches the end value.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.f / 6.f, 1.f, 3.f, 0.f), 1.f, 1e-5f);
    // Fading out weakens each flash by the time already run.
    const float faded = Evaluate(Ease::Flash, 0.25f, 1.f, 2.f, 1.f);
    EXPECT_NEAR(faded, 0.25f + 0.75f * 0.75f, 1e-5f);
}

}  // namespace
}  // namespace engine
