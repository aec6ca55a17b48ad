/*
 * Runs tweens on a single transform and checks the path as well as the end point: hops, rotation
 * modes, punches, shakes and single-axis moves. Update callbacks sample the transform as the tween
 * runs, since the end value alone would not show a peak or an overshoot. The seed test stands
 * apart from the fixture because it needs two fresh worlds, one after the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class TransformTweensTest : public testing::WorldTest {
protected:
    // A 64th of a second is exact in binary, so half a second is exactly 32 frames and tweens end
    // on a frame.
    TransformTweensTest() { world.frameTime = 1.f / 64.f; }

    Transform* transform = GameObject::Create("subject")->transform();
};

TEST_F(TransformTweensTest, JumpPeaksAtThePowerOncePerHopAndLandsOnTheEnd) {
    for (int jumps : {1, 2}) {
        SCOPED_TRACE(jumps);
        transform->SetPosition(Vector3::zero);
        std::vector<float> heights;
        TransformTweens::Jump(transform, Vector3(4, 0, 0), 2.f, jumps, 1.f)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { heights.push_back(transform->position().y); });
        world.StepSeconds(1.f);
        int peaks = 0;
        float highest = 0.f;
        for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
            highest = Mathf::Max(highest, heights[i]);
            // A peak rises from the sample before and does not rise into the next, so a flat top
            // of two equal samples counts once.
            if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) ++peaks;
        }
        EXPECT_EQ(peaks, jumps);
        // The tolerance can be tight because frames fall exactly on the tops: t = 0.5 for one hop,
        // 0.25 and 0.75 for two.
        EXPECT_NEAR(highest, 2.f, 1e-4f);
        EXPECT_EQ(transform->position(), Vector3(4, 0, 0));
    }
}

TEST_F(TransformTweensTest, RotateModesTurnTheShortWayBeyond360OrAdd) {
    struct Case {
        RotateMode mode;
        Vector3 start;
        Vector3 end;
        Vector3 halfway;
    };
    // Fast takes 270 degrees as -90, so it is at -45 halfway. FastBeyond360 really turns 540 and
    // is at 270. LocalAxisAdd pitches about the object's own X after the yaw, giving (45, 90, 0).
    // The halfway value of the WorldAxisAdd row is not read.
    const Case cases[] = {
        {RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, {0, -45, 0}},
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 540, 0}, {0, 270, 0}},
        {RotateMode::WorldAxisAdd, {0, 90, 0}, {90, 0, 0}, {0, 90, 0}},
        {RotateMode::LocalAxisAdd, {0, 90, 0}, {90, 0, 0}, {45, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        transform->SetEulerAngles(c.start);
        TransformTweens::Rotate(transform, c.end, 1.f, c.mode).SetEase(Ease::Linear);
        world.StepSeconds(0.5f);
        if (c.mode == RotateMode::WorldAxisAdd) {
            // Half a turn about world X applied after the start yaw.
            EXPECT_EQ(transform->rotation(),
                      Quaternion::Euler(45, 0, 0) * Quaternion::Euler(c.start));
        } else {
            EXPECT_EQ(transform->rotation(), Quaternion::Euler(c.halfway));
        }
        // Finishes the tween so it does not keep turning the transform during the next case.
        world.StepSeconds(0.5f);
    }
}

TEST_F(TransformTweensTest, PunchAndShakeComeBackToTheStart) {
    transform->SetLocalPosition({1, 2, 3});
    float farthest = 0.f;
    const auto track = [&] {
        farthest = Mathf::Max(farthest, Vector3::Distance(transform->localPosition(), {1, 2, 3}));
    };
    TransformTweens::PunchPosition(transform, {0, 1, 0}, 0.5f).OnUpdate(track);
    world.StepSeconds(0.5f);
    EXPECT_EQ(transform->localPosition(), Vector3(1, 2, 3));
    EXPECT_GT(farthest, 0.5f);
    // The punch vector has length 1, which bounds how far the swing may go.
    EXPECT_LE(farthest, 1.f);

    // Reset so the shake is not credited with the distance the punch reached.
    farthest = 0.f;
    TransformTweens::ShakePosition(transform, 0.5f, Vector3(1, 0, 0)).OnUpdate(track);
    world.StepSeconds(0.5f);
    EXPECT_EQ(transform->localPosition(), Vector3(1, 2, 3));
    EXPECT_GT(farthest, 0.f);
    EXPECT_LE(farthest, 1.f);
}

std::vector<Vector3> ShakePath() {
    // A new world for each call restarts the random sequence, which makes two runs comparable.
    testing::TestWorld world;
    Transform* transform = GameObject::Create("shaken")->transform();
    std::vector<Vector3> path;
    TransformTweens::ShakeRotation(transform, 0.5f, 30.f).OnUpdate([&] {
        path.push_back(transform->localEulerAngles());
    });
    world.StepSeconds(0.5f);
    return path;
}

TEST(TransformShakeTest, ShakesRepeatUnderTheSameSeed) {
    const std::vector<Vector3> first = ShakePath();
    // Guards against two empty paths comparing equal.
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(ShakePath(), first);
}

TEST_F(TransformTweensTest, AxisMovesTouchOnlyTheirAxisAndScaleTakesAFloat) {
    transform->SetPosition({1, 2, 3});
    // Both tweens run on the same transform at once without disturbing each other.
    TransformTweens::MoveY(transform, 5.f, 0.5f);
    TransformTweens::Scale(transform, 2.f, 0.5f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(transform->position(), Vector3(1, 5, 3));
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    // A null transform yields an inactive tween instead of a crash.
    EXPECT_FALSE(TransformTweens::Move(nullptr, Vector3::one, 1.f).IsActive());
}

}  // namespace
}  // namespace engine
