/*
 * Checks raycasts, sphere casts, overlaps and layer masks against a small fixed scene. The fixture
 * puts a trigger box in front of a solid one along +z, so the name and distance of a hit tell
 * which collider a filter let through. Expected distances follow from the box positions and their
 * half size of 0.5.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Along z the trigger fills 1.5 to 2.5 and the solid 4.5 to 5.5, leaving a gap of 2 between
    // them. The frame is stepped last, after layer and trigger flag are set, so the queries see
    // the finished scene.
    void SetUp() override {
        LayerMask::SetLayerName(8, "Bricks");
        solid = Box("Solid", {0, 0, 5}, {1, 1, 1}, false);
        solid->layer = 8;
        trigger = Box("Trigger", {0, 0, 2}, {1, 1, 1}, false);
        trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
        world.StepFrame();
    }
    GameObject* solid = nullptr;
    GameObject* trigger = nullptr;
};

TEST_F(QueryTest, RaycastHonoursMasksAndTriggerInteraction) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const int bricks = LayerMask::GetMask({"Bricks"});
    // The global switch counts only with UseGlobal. Ignore skips the trigger although the switch
    // is on, and Collide hits it although the switch is off. In the last row the mask refuses the
    // solid and Ignore the trigger, so nothing is left.
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Trigger", 1.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Solid", 4.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Solid", 4.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "Trigger", 1.5f},
        {bricks, QueryTriggerInteraction::Collide, true, "Solid", 4.5f},
        {~bricks, QueryTriggerInteraction::Ignore, true, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mask " << c.mask << " qti " << static_cast<int>(c.triggers) << " global "
                     << c.globalHitsTriggers);
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, Vector3::forward, hit, Physics::kInfinity,
                                            c.mask, c.triggers);
        // Fatal on mismatch, because the checks below read hit.collider, which is meaningful only
        // after a hit.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.f, bricks));  // too short
    // Both boxes are reported; the last row of the table left the global trigger switch on.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, Vector3::forward).size(), 2u);
}

TEST_F(QueryTest, ZeroLengthSphereCastReportsOverlappingCollidersAtTheirPositions) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({10, 0, 0.5f});
    ball->AddComponent<SphereCollider>();
    world.StepFrame();

    // The ball's centre is 0.5 from the query centre, so they overlap from the start. With no
    // length to sweep, the hit carries the collider's position and distance 0. At x = 10 the boxes
    // are out of reach.
    const auto hits = Physics::SphereCastAll({10, 0, 0}, 1.f, Vector3::forward, 0.f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->name(), "Ball");
    EXPECT_EQ(hits[0].point, Vector3(10, 0, 0.5f));
    EXPECT_EQ(hits[0].distance, 0.f);

    // A real sweep does not report what it starts inside, and does find what lies ahead.
    const auto swept = Physics::SphereCastAll({0, 0, -1}, 0.25f, Vector3::forward, 10.f);
    std::vector<std::string> names;
    for (const auto& hit : swept) names.push_back(hit.collider->name());
    // The comparison is ordered: the nearer trigger comes before the solid.
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Solid"}));
    // Same start as the zero-length query, but with a length of 5: the ball it begins inside is
    // left out and nothing lies ahead.
    EXPECT_TRUE(Physics::SphereCastAll({10, 0, 0}, 1.f, Vector3::forward, 5.f).empty());
}

TEST_F(QueryTest, OverlapsFindEachColliderOnce) {
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 3.5f}, 2.f, found), 2);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 3.5f}, 2.f, LayerMask::GetMask({"Bricks"})).size(), 1u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.1f));
    // Reaches from 3.1 to 3.9, inside the gap between the boxes.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3.5f}, 0.4f));
    // The third number is a half extent: 3.5 - 1.2 = 2.3 and 3.5 + 1.2 = 4.7 reach 0.2 into each
    // box. Turned about y, the long side lies along x and only 3.3 to 3.7 is covered in z.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 3.5f}, {0.2f, 0.2f, 1.2f}).size(), 2u);
    // Rotated a quarter turn the long box no longer reaches either.
    EXPECT_TRUE(
        Physics::OverlapBox({0, 0, 3.5f}, {0.2f, 0.2f, 1.2f}, Quaternion::Euler(0, 90, 0)).empty());
}

TEST_F(QueryTest, CheckSphereLooksPastCollidersItsFilterRefuses) {
    // The sphere reaches both boxes: one refused by the mask or the trigger setting must not end
    // the look before the other is seen.
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool expected;
    };
    const int bricks = LayerMask::GetMask({"Bricks"});
    // The first and third rows refuse one box by mask, the second refuses the trigger by setting.
    // The fourth refuses each box for a different reason, and the last names a layer that neither
    // is on.
    const Case cases[] = {
        {bricks, QueryTriggerInteraction::Collide, true},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, true},
        {~bricks, QueryTriggerInteraction::Collide, true},
        {~bricks, QueryTriggerInteraction::Ignore, false},
        {LayerMask::GetMask({"Ignore Raycast"}), QueryTriggerInteraction::Collide, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics::CheckSphere({0, 0, 3.5f}, 2.f, c.mask, c.triggers), c.expected)
            << c.mask << " " << static_cast<int>(c.triggers);
}

TEST_F(QueryTest, QueriesFollowMovedStaticCollidersAfterSync) {
    solid->transform()->SetPosition({0, 0, 8});
    // No frame is stepped after the move, so this call alone must bring the new position to the
    // queries. The near face is then at 8 - 0.5 = 7.5.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.f, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST(LayerMaskTest, NamesAndMasks) {
    TestWorld world;
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(12, "Hero");
    EXPECT_EQ(LayerMask::LayerToName(12), "Hero");
    // An unknown name adds no bit. Its index is -1, and shifting by that would be undefined, so it
    // has to be skipped; the result is 1 + 4096 = 4097.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Hero", "Nope"}), (1 << 0) | (1 << 12));
    // Layer 40 has no bit in a 32-bit mask, so naming it must be reported as an error.
    LayerMask::SetLayerName(40, "Bad");
    EXPECT_TRUE(world.log().ContainsError("layer 40"));
}

}  // namespace
}  // namespace engine::testing
