/*
 * Checks how Letterbox fits a 1080 x 1920 screen into a window of another shape and maps points
 * and rectangles between the two. Screen and viewport coordinates count y upwards from the bottom,
 * while points given to DrawableToScreen count it downwards from the top, so the tests flip y in
 * between.
 */
#include "engine/app/letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr Vector2 kScreen{1080.f, 1920.f};

struct FitCase {
    // Becomes part of the test's name, where gtest allows letters, digits and underscores but no
    // blanks or hyphens.
    const char* name;
    Vector2 drawable;
    Rect viewport;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresTheScreenAndMapsItsCornersBack) {
    const FitCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(kScreen, c.drawable);
    EXPECT_FLOAT_EQ(box.viewport().x, c.viewport.x);
    EXPECT_FLOAT_EQ(box.viewport().y, c.viewport.y);
    EXPECT_FLOAT_EQ(box.viewport().width, c.viewport.width);
    EXPECT_FLOAT_EQ(box.viewport().height, c.viewport.height);
    // The viewport's top-left pixel corner (SDL's origin is top-left) is the screen's top-left,
    // within the pixel the viewport was rounded by.
    const Vector2 topLeft =
        box.DrawableToScreen({c.viewport.x, c.drawable.y - c.viewport.y - c.viewport.height});
    EXPECT_NEAR(topLeft.x, 0.f, 1.f);
    EXPECT_NEAR(topLeft.y, kScreen.y, 1.f);
    const Vector2 bottomRight =
        box.DrawableToScreen({c.viewport.x + c.viewport.width, c.drawable.y - c.viewport.y});
    // The right edge carries the rounding of both x and width. In the landscape case the scale is
    // 1080 / 1920 = 0.5625, so one window pixel is about 1.8 screen units.
    EXPECT_NEAR(bottomRight.x, kScreen.x, 2.f);
    EXPECT_NEAR(bottomRight.y, 0.f, 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"exact", {1080.f, 1920.f}, {0.f, 0.f, 1080.f, 1920.f}},
                      FitCase{"half", {540.f, 960.f}, {0.f, 0.f, 540.f, 960.f}},
                      FitCase{"wide_bars_left_right", {720.f, 960.f}, {90.f, 0.f, 540.f, 960.f}},
                      FitCase{"tall_bars_top_bottom", {540.f, 1160.f}, {0.f, 100.f, 540.f, 960.f}},
                      FitCase{"landscape", {1920.f, 1080.f}, {656.f, 0.f, 608.f, 1080.f}}),
    [](const auto& info) { return info.param.name; });

TEST(Letterbox, PointsInTheBarsFallOutsideTheScreen) {
    const Letterbox box = Letterbox::Fit(kScreen, {720.f, 960.f});
    // Points are not clamped: at scale 0.5 with bars 90 wide, x = 10 maps to (10 - 90) / 0.5 =
    // -160.
    EXPECT_LT(box.DrawableToScreen({10.f, 480.f}).x, 0.f);
    EXPECT_GT(box.DrawableToScreen({710.f, 480.f}).x, kScreen.x);
}

TEST(Letterbox, ScreenRectsScaleIntoTheViewport) {
    const Letterbox box = Letterbox::Fit(kScreen, {720.f, 960.f});
    // The rectangle touches the screen's top-right corner. Its y becomes 1720 * 0.5 = 860, still
    // counted from the bottom; a flipped y would give 0.
    const Rect drawn = box.ScreenToDrawable({880.f, 1720.f, 200.f, 200.f});
    EXPECT_FLOAT_EQ(drawn.x, 90.f + 440.f);
    EXPECT_FLOAT_EQ(drawn.y, 860.f);
    EXPECT_FLOAT_EQ(drawn.width, 100.f);
}

TEST(Letterbox, DegenerateSizesStayFinite) {
    const Letterbox box = Letterbox::Fit(kScreen, {0.f, 0.f});
    // Mapping back has to undo the scale, so a scale of zero would give infinities or NaN.
    EXPECT_GT(box.scale(), 0.f);
    EXPECT_TRUE(std::isfinite(box.DrawableToScreen({0.f, 0.f}).x));
}

}  // namespace
}  // namespace engine
