/*
 * Drives a character controller over boxes and checks where it ends up and what it reports. Walk
 * repeats a small displacement with a downward pull and steps the world after each move, so the
 * tests reason in distance: 40 frames of 0.05 make 2 units. The hero carries a HitLog that
 * collects what the controller bumps into, and the flags of the last move tell which sides were
 * touched.
 */
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

// Has to sit on the controller's own object to get its hit messages. Names are kept in order of
// arrival, with repeats, so back() is the latest contact.
class HitLog : public MonoBehaviour {
public:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit.gameObject->name);
        lastNormal = hit.normal;
    }
    std::vector<std::string> hits;
    Vector3 lastNormal;
};

class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        Ground();
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0, 1.1f, 0});  // capsule of height 2 around the origin
        controller = hero->AddComponent<CharacterController>();
        hits = hero->AddComponent<HitLog>();
    }
    /// Moves like a game's Update would: `perFrame` plus a little gravity, for `frames` frames.
    CollisionFlags Walk(const Vector3& perFrame, int frames) {
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < frames; ++i) {
            flags = controller->Move(perFrame + Vector3::down * 0.05f);
            world.StepFrame();
        }
        return flags;
    }
    Vector3 position() const { return controller->transform()->position(); }

    CharacterController* controller = nullptr;
    HitLog* hits = nullptr;
};

TEST_F(CharacterControllerTest, StaysGroundedWalkingOnAPlane) {
    const CollisionFlags flags = Walk({0.05f, 0, 0}, 40);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(position().x, 2.f, 0.01f);
    // Resting on the skin above the ground, not sinking into it.
    EXPECT_NEAR(position().y, 1.f + controller->skinWidth(), 0.03f);
    EXPECT_FALSE(hits->hits.empty());
    EXPECT_EQ(hits->hits.back(), "Ground");
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
    Box("Wall", {1.5f, 1, 0}, {1, 2, 10}, false);  // face at x = 1
    const CollisionFlags flags = Walk({0.05f, 0, 0.05f}, 40);
    // Below is set as well here, so the side bit is masked out instead of comparing the whole
    // value.
    EXPECT_TRUE(Any(flags & CollisionFlags::Sides));
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(position().x, 1.f - controller->radius() - controller->skinWidth(), 0.03f);
    EXPECT_NEAR(position().z, 2.f, 0.05f);  // the slide keeps the motion along the wall
    EXPECT_NE(std::find(hits->hits.begin(), hits->hits.end(), "Wall"), hits->hits.end());
}

TEST_F(CharacterControllerTest, StepsOntoLowLedgesButNotHighOnes) {
    Box("Step", {2, 0.1f, 0}, {2, 0.2f, 4}, false);  // 0.2 high, below the 0.3 step offset
    Box("Block", {2, 0.5f, -6}, {2, 1, 4}, false);   // 1 high
    Walk({0.05f, 0, 0}, 40);
    EXPECT_GT(position().x, 1.5f);
    // Step top at 0.2 plus half the capsule height of 2, plus the skin.
    EXPECT_NEAR(position().y, 1.2f + controller->skinWidth(), 0.03f);

    // Starts again at x = 0 in the lane of the block, whose face is at x = 1. The capsule has to
    // stop a radius short of it.
    controller->transform()->SetPosition({0, 1.1f, -6});
    Walk({0.05f, 0, 0}, 40);
    EXPECT_LT(position().x, 1.f - controller->radius() + 0.01f);
}

TEST_F(CharacterControllerTest, PassesThroughTriggersAndRaisesTheirMessages) {
    GameObject* gate = Box("Gate", {1, 1, 0}, {0.2f, 2, 2}, false);
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<MessageLog>();
    Walk({0.05f, 0, 0}, 40);
    // The full 2 units were covered, so the gate did not slow the hero, and x = 2 is past its far
    // face at 1.1.
    EXPECT_NEAR(position().x, 2.f, 0.01f);
    EXPECT_EQ(gateLog->Count("Enter:Hero"), 1);
    EXPECT_EQ(gateLog->Count("Exit:Hero"), 1);
}

}  // namespace
}  // namespace engine::testing
