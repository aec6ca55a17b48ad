#include <gtest/gtest.h>

#include <vector>

#include "engine/input/key_code.h"

#include "engine/ui/joystick.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class JoystickTest : public UiTest {
protected:
    // The background is centred on (270, 480), and the handle is a zero-size rect at its middle,
    // so its anchored position at rest is zero.
    JoystickTest() {
        Image* area = MakeImage("MainJoystick", MakeCanvas("hud"), {0, 0, 540, 960});
        stick = area->gameObject()->AddComponent<Joystick>();
        RectTransform* background = MakeRect("background", area, {170, 380, 200, 200});
        stick->background = background;
        stick->handle = MakeRect("handle", background, {100, 100, 0, 0});
    }
    Joystick* stick;
};

TEST_F(JoystickTest, AxesFromADragAndBackOnRelease) {
    // Offsets are taken from the press at (200, 200). Moving to x = 250 gives 50 / 100 = 0.5.
    // Moving to (100, 100) is about 141 away, so it is cut to length 1 and leaves -0.7071 on each
    // axis. An offset of 5 counts as zero.
    const struct {
        Vector2 to;
        float horizontal, vertical;
    } rows[] = {
        {{250, 200}, 0.5f, 0},
        {{200, 300}, 0, 1},
        {{100, 100}, -0.7071f, -0.7071f},
        {{205, 200}, 0, 0},  // inside the dead zone
    };
    script.Press({200, 200});
    world.StepFrame();
    EXPECT_TRUE(stick->IsHeld());
    // Floating: the background came to the finger.
    EXPECT_EQ(stick->background->WorldRect().center(), Vector2(200, 200));
    for (const auto& row : rows) {
        script.Move(row.to);
        world.StepFrame();
        EXPECT_NEAR(stick->Horizontal(), row.horizontal, 1e-3f) << row.to.x << "," << row.to.y;
        EXPECT_NEAR(stick->Vertical(), row.vertical, 1e-3f) << row.to.x << "," << row.to.y;
        EXPECT_LE(stick->Direction().magnitude(), 1.0001f);
    }
    script.Release();
    world.StepFrame();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero);
    EXPECT_EQ(stick->background->WorldRect().center(), Vector2(270, 480));

    script.Press({700, 200});  // outside the area: nothing
    world.StepFrame();
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, FixedStickMeasuresFromItsCentre) {
    stick->mode = Joystick::Mode::Fixed;
    // The finger lands 50 below the centre, so the stick reads -0.5 at once, without any drag.
    script.Press({270, 430});
    world.StepFrame();
    EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-4f);
    EXPECT_EQ(stick->background->WorldRect().center(), Vector2(270, 480));
}

TEST_F(JoystickTest, ArrowsAndWasdHoldTheStickUntilAPointerTakesItOver) {
    const struct {
        std::vector<KeyCode> keys;
        float horizontal, vertical;
    } rows[] = {
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::W}, 0, 1},
        {{KeyCode::D, KeyCode::DownArrow}, 0.7071f, -0.7071f},  // on the unit circle
        {{KeyCode::A, KeyCode::D}, 0, 0},                       // opposite keys cancel out
    };
    for (const auto& row : rows) {
        for (KeyCode key : row.keys) script.KeyDown(key);
        world.StepFrame();
        EXPECT_EQ(stick->IsHeld(), row.horizontal != 0 || row.vertical != 0);
        EXPECT_NEAR(stick->Horizontal(), row.horizontal, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), row.vertical, 1e-3f);
        EXPECT_NEAR(stick->handle->anchoredPosition().x, row.horizontal * 100.f, 0.1f);
        // The keys leave the background at rest.
        EXPECT_EQ(stick->background->WorldRect().center(), Vector2(270, 480));
        for (KeyCode key : row.keys) script.KeyUp(key);
        world.StepFrame();
        EXPECT_FALSE(stick->IsHeld());
        EXPECT_EQ(stick->Direction(), Vector2::zero);
    }

    script.KeyDown(KeyCode::RightArrow);
    world.StepFrame();
    script.Press({200, 200});
    script.Move({200, 250}, 1);
    world.StepFrames(2);
    EXPECT_NEAR(stick->Horizontal(), 0.f, 1e-3f);  // the finger steers now
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-3f);
    script.Release();
    world.StepFrames(2);
    EXPECT_EQ(stick->background->WorldRect().center(), Vector2(270, 480));
    EXPECT_NEAR(stick->Horizontal(), 1.f, 1e-3f);  // the key still held steers again
}

}  // namespace
}  // namespace engine::testing
