/*
 * Measures a moving transform through engine frames. Fly moves the arrow, steps one frame of 1/60
 * s and then updates the tracker, in that order, so an expected speed is the step length times 60.
 */
#include "shell/velocity_util.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class VelocityUtilTest : public engine::testing::WorldTest {
protected:
    // Moves the arrow by `step` and lets one frame pass before measuring.
    void Fly(Vector3 step) {
        arrow->SetPosition(arrow->position() + step);
        world.StepFrame();
        tracker.Update();
    }

    Transform* arrow = GameObject::Create("arrow")->transform();
    VelocityUtil tracker{arrow};
};

TEST_F(VelocityUtilTest, MeasuresUnitsPerSecondFromTheOriginOn) {
    arrow->SetPosition({1.f, 0.f, 0.f});
    Fly(Vector3::zero);
    EXPECT_NEAR(tracker.Motion().x, 60.f, 1e-2f);  // the first update measures from the origin
    Fly({0.f, 0.5f, 0.f});
    EXPECT_NEAR(tracker.Motion().y, 30.f, 1e-2f);
    EXPECT_NEAR(tracker.speed, 30.f, 1e-2f);
    EXPECT_EQ(tracker.lastPosition, Vector3(1.f, 0.5f, 0.f));
}

TEST_F(VelocityUtilTest, StoppedTimeKeepsTheLastMotionAndADestroyedTransformIsIgnored) {
    Fly({0.f, 0.f, 1.f});
    // With time stopped, the 5-unit jump has no time to be divided by, so the earlier 1 unit * 60
    // must survive.
    Time::SetTimeScale(0.f);
    Fly({0.f, 0.f, 5.f});
    EXPECT_NEAR(tracker.Motion().z, 60.f, 1e-2f);
    EXPECT_NEAR(tracker.speed, 60.f, 1e-2f);

    Destroy(arrow->gameObject());
    // Time runs again here, so the unchanged speed has to come from the destroyed transform being
    // skipped.
    Time::SetTimeScale(1.f);
    world.StepFrame();
    tracker.Update();
    EXPECT_NEAR(tracker.speed, 60.f, 1e-2f);
}

}  // namespace
}  // namespace game
