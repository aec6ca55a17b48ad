/*
 * Covers colour arithmetic, conversion to and from bytes and hex text, and gradients that look up
 * colour and alpha from separate key lists. Expected values are worked out by hand from the
 * inputs, including the out-of-range ones that show where clamping happens and where it does not.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace engine {
namespace {

TEST(Color, ArithmeticAndConstants) {
    // Operators work on alpha too and do not clamp: 1 + 1 gives an alpha of 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * Color::gray, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::white - Color::red, Color(0, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // At t = -1 each colour channel is 0 + (1 - 0) * -1 = -1, while alpha stays 1 because both
    // ends have 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, -1.0f), Color(-1, -1, -1, 1));
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().gamma().r, 0.5f, 1e-5f);
}

TEST(Color, Color32Conversions) {
    EXPECT_EQ(Color32(Color::white), Color32(255, 255, 255, 255));
    // Conversion to bytes clamps and rounds to nearest: 0.5 * 255 = 127.5 becomes 128, 2.0 becomes
    // 255 and -1.0 becomes 0.
    EXPECT_EQ(Color32(Color(0.5f, 2.0f, -1.0f, 0.0f)), Color32(128, 255, 0, 0));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    // Each of the 256 byte values must survive the trip to float and back; cutting off the
    // fraction could lose one to rounding error.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b));
    }
    EXPECT_EQ(Color32(1, 2, 3, 4).ToRGBA(), 0x01020304u);
}

TEST(Color, FromHex) {
    // Six digits leave alpha at 1, eight put it in the last pair, and letters may be of either
    // case.
    const struct {
        const char* text;
        Color expected;
    } good[] = {
        {"#FF0000", Color::red},
        {"#00ff00", Color::green},
        {"#0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"#336699", Color(0.2f, 0.4f, 0.6f)},
        {"#aBcDeF00", Color(0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 0)},
    };
    for (const auto& g : good) {
        const std::optional<Color> c = Color::FromHex(g.text);
        ASSERT_TRUE(c.has_value()) << g.text;
        EXPECT_EQ(*c, g.expected) << g.text;
    }
    // Some of these have the right length and fail on a character alone: "#-F0000" would slip
    // through a number parser that accepts a sign, and "#FF 000" has a space inside.
    const char* bad[] = {"",           "#",        "FF0000",  "#FF000", "#FF00000", "#GG0000",
                         "#FF0000FF0", " #FF0000", "#FF 000", "red",    "#-F0000"};
    for (const char* b : bad) EXPECT_FALSE(Color::FromHex(b).has_value()) << "'" << b << "'";
    // Compiles only while FromHex can run at compile time.
    static_assert(Color::FromHex("#FFFFFF").has_value());
}

TEST(Gradient, EvaluateBlend) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white);
    const std::array colors{GradientColorKey{Color::blue, 1.0f}, GradientColorKey{Color::red, 0.0f},
                            GradientColorKey{Color::green, 0.5f}};  // unsorted on purpose
    // Alpha keys are value first, then time, and need not share times with the colours. At 0.25
    // the colour is halfway from red to green while alpha has dropped from 1 to 0.75.
    const std::array alphas{GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{0.0f, 1.0f}};
    g.SetKeys(colors, alphas);
    const struct {
        float t;
        Color expected;
    } rows[] = {
        {-1.0f, Color(1, 0, 0, 1)},
        {0.0f, Color(1, 0, 0, 1)},
        {0.25f, Color(0.5f, 0.5f, 0, 0.75f)},
        {0.5f, Color(0, 1, 0, 0.5f)},
        {0.75f, Color(0, 0.5f, 0.5f, 0.25f)},
        {1.0f, Color(0, 0, 1, 0)},
        {2.0f, Color(0, 0, 1, 0)},
    };
    for (const auto& r : rows) EXPECT_EQ(g.Evaluate(r.t), r.expected) << r.t;
    EXPECT_EQ(g.colorKeys().size(), 3u);
    // SetKeys sorted the keys: red at time 0 was passed second but is now first.
    EXPECT_EQ(g.colorKeys()[0].time, 0.0f);
}

TEST(Gradient, EvaluateFixedAndEdgeCases) {
    const std::array colors{GradientColorKey{Color::red, 0.2f},
                            GradientColorKey{Color::blue, 0.6f}};
    Gradient g(colors, std::span<const GradientAlphaKey>{});
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the first key at or after t, so 0.2 is still red and 0.3 is already blue.
    // Past the last key that key's colour stays.
    EXPECT_EQ(g.Evaluate(0.1f), Color::red);
    EXPECT_EQ(g.Evaluate(0.2f), Color::red);
    EXPECT_EQ(g.Evaluate(0.3f), Color::blue);
    EXPECT_EQ(g.Evaluate(0.9f), Color::blue);
    g.mode = GradientMode::Blend;
    // 0.4 lies midway between the keys at 0.2 and 0.6, hence half red and half blue.
    EXPECT_EQ(g.Evaluate(0.4f), Color(0.5f, 0, 0.5f, 1));  // no alpha keys: opaque
    g.SetKeys({}, std::array{GradientAlphaKey{0.5f, 0.0f}});
    EXPECT_EQ(g.Evaluate(0.7f), Color(1, 1, 1, 0.5f));  // no colour keys: white
}

}  // namespace
}  // namespace engine
