/*
 * Drives an on-screen joystick with scripted presses and moves and checks the axes it reports. The
 * default mode is floating, where the background jumps to the finger and returns on release; fixed
 * mode leaves it in place and measures from its centre. In both, the offset from the centre is
 * divided by 100, half the background's width.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::testing
