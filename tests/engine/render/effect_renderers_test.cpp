/*
 * Steps a test world to check the points that three effect components produce: a trail, a
 * lightning bolt and a range ring. The trail and the bolt depend on time, so their objects are
 * placed first and frames are run afterwards. The ring is read straight after its shape is set,
 * without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/range_ring.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class EffectRenderersTest : public testing::WorldTest {};

TEST_F(EffectRenderersTest, TrailKeepsRecentPositionsOldestFirst) {
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    trail->time = 0.09f;
    for (int frame = 0; frame < 12; ++frame) {
        // The move comes before the step so that the frame records the new position.
        trail->transform()->SetPosition({static_cast<float>(frame), 0.f, 0.f});
        world.StepFrame();
    }
    // Points older than 0.09 s (over 5 frames) are gone; the newest is where the object is.
    ASSERT_EQ(trail->points().size(), 6u);
    // Six points remain, aged 0 to 5 frames, at x = 6 to 11.
    EXPECT_EQ(trail->points().back().position, Vector3(11.f, 0.f, 0.f));
    EXPECT_EQ(trail->points().front().position, Vector3(6.f, 0.f, 0.f));

    trail->emitting = false;
    world.StepFrames(7);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(EffectRenderersTest, LightningJoinsItsEndsAndFadesAfterItsDuration) {
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
    bolt->startPosition = {0.f, 0.f, 0.f};
    bolt->endTransform = GameObject::Create("End")->transform();
    bolt->endTransform->SetPosition({0.f, 10.f, 0.f});
    bolt->generations = 3;
    bolt->duration = 0.05f;
    bolt->Trigger();

    // Three generations give 2^3 = 8 segments, so 9 points.
    ASSERT_EQ(bolt->points().size(), 9u);
    EXPECT_EQ(bolt->points().front(), Vector3::zero);
    EXPECT_EQ(bolt->points().back(), Vector3(0.f, 10.f, 0.f));
    EXPECT_TRUE(bolt->isShowing());
    world.StepFrames(3);
    EXPECT_FALSE(bolt->isShowing());
}

TEST_F(EffectRenderersTest, RangeRingCircleStaysOnItsRadiusInTheGroundPlane) {
    auto* ring = GameObject::Create("Ring")->AddComponent<RangeRing>();
    ring->transform()->SetPosition({5.f, 1.f, 0.f});
    ring->Circle(3.f, 12);
    const std::vector<Vector3>& outline = ring->outline();
    ASSERT_EQ(outline.size(), 12u * static_cast<std::size_t>(ring->samplesPerSegment()));
    for (const Vector3& point : outline) {
        EXPECT_FLOAT_EQ(point.y, 1.f);
        // Halfway along a straight chord between two of 12 points the distance would be 3 *
        // cos(15) = 2.898, outside the tolerance, so the samples must follow a curve.
        EXPECT_NEAR((point - Vector3(5.f, 1.f, 0.f)).magnitude(), 3.f, 0.05f);
    }
    ring->transform()->SetPosition({0.f, 0.f, 0.f});
    // The outline follows the transform without another Circle call: its first point moves from x
    // = 8 to x = 3.
    EXPECT_NEAR(ring->outline().front().x, 3.f, 1e-4f);
}

}  // namespace
}  // namespace engine
