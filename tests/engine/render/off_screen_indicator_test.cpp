/*
 * Checks where a marker for a target outside the view is placed and which way it points. A table
 * of targets goes through the static placement function, with one camera switched between
 * orthographic and perspective. A separate test goes through the component, which adds the case of
 * having no target.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/off_screen_indicator.h"
#include "engine/render/screen.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

struct IndicatorCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool orthographic;
    Vector3 world;
    bool offScreen;
    Vector2 position;  // checked when off screen
    // Degrees counterclockwise from screen right: 0 is right, 90 up, -90 down.
    float angle;
};

class OffScreenIndicatorTest : public testing::WorldTest,
                               public ::testing::WithParamInterface<IndicatorCase> {
protected:
    OffScreenIndicatorTest() {
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5.f;  // 1 world unit = 192 pixels
    }
    Camera* camera = nullptr;
};

// The screen is 1080 x 1920, the margin 40 px: the clamped rect is x 40..1040, y 40..1880.
TEST_P(OffScreenIndicatorTest, ClampsToTheScreenEdgeTowardsTheTarget) {
    const IndicatorCase& test = GetParam();
    camera->orthographic = test.orthographic;
    const IndicatorPlacement placement = OffScreenIndicator::Place(*camera, test.world, 40.f);
    EXPECT_EQ(placement.offScreen, test.offScreen);
    if (!test.offScreen) return;
    EXPECT_NEAR(placement.position.x, test.position.x, 0.5f);
    EXPECT_NEAR(placement.position.y, test.position.y, 0.5f);
    EXPECT_NEAR(placement.angle, test.angle, 0.01f);
}

// UpperLeft: from the centre (540, 960) the clamped rect reaches 500 px sideways and 920 px up.
// The offset (-1000, 1000) is scaled by 500 / 1000, giving (40, 1460). Targets behind the camera
// keep their true side even in perspective, where plain projection would mirror them.
// StraightBehind has no sideways direction at all and goes to the middle of the bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffScreenIndicatorTest,
    ::testing::Values(
        IndicatorCase{"Visible", true, {1.f, 2.f, 5.f}, false, {}, 0.f},
        IndicatorCase{"Right", true, {20.f, 0.f, 5.f}, true, {1040.f, 960.f}, 0.f},
        IndicatorCase{"Above", true, {0.f, 30.f, 5.f}, true, {540.f, 1880.f}, 90.f},
        // Along the diagonal (x -1000 px, y +1000 px): the side edge is met first.
        IndicatorCase{
            "UpperLeft", true, {-1000.f / 192.f, 1000.f / 192.f, 5.f}, true, {40.f, 1460.f}, 135.f},
        IndicatorCase{
            "OrthographicBehindRight", true, {1.f, 0.f, -5.f}, true, {1040.f, 960.f}, 0.f},
        IndicatorCase{"PerspectiveVisible", false, {0.5f, 0.5f, 5.f}, false, {}, 0.f},
        IndicatorCase{
            "PerspectiveBehindRight", false, {1.f, 0.f, -5.f}, true, {1040.f, 960.f}, 0.f},
        IndicatorCase{"StraightBehind", false, {0.f, 0.f, -5.f}, true, {540.f, 40.f}, -90.f}),
    [](const ::testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

// A plain test on a parameterized fixture has no parameter, so GetParam() must not be called here.
TEST_F(OffScreenIndicatorTest, NothingToDrawWithoutATarget) {
    auto* indicator = GameObject::Create("Marker")->AddComponent<OffScreenIndicator>();
    EXPECT_FALSE(indicator->Placement(*camera).offScreen);
    indicator->target = GameObject::Create("Enemy")->transform();
    indicator->target->SetPosition({0.f, 30.f, 5.f});
    EXPECT_TRUE(indicator->Placement(*camera).offScreen);
}

}  // namespace
}  // namespace engine
