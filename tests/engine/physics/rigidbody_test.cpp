/*
 * Drives rigid bodies through a simulated world and checks falling, resting, sleeping, forces,
 * kinematic motion, compound shapes and contact messages. The tests place objects with the
 * fixture's helpers, change them through their Transform or Rigidbody, step the world, and then
 * read back poses, velocities or logged messages. Changes usually need a step before they are
 * read, but the last test also checks Bullet's object count straight after a change. Expected
 * heights follow from a ground whose top is at y = 0, so a box at rest has its centre at half its
 * height. The two tests that measure forces switch gravity off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, DroppedBoxComesToRestOnStaticGroundAndSleeps) {
    Ground();
    GameObject* box = Box("Box", {0, 3, 0}, {1, 1, 1}, true);
    // The log has to be on the box before it lands, or the single enter counted below would be
    // missed.
    auto* log = box->AddComponent<MessageLog>();
    auto* body = box->GetComponent<Rigidbody>();

    // A fall of 0.3 s covers roughly 0.4, so the box is still well above the ground and the pose
    // and velocity are read in mid-air.
    world.StepSeconds(0.3f);
    EXPECT_LT(box->transform()->position().y, 3.f);  // pose written back while falling
    EXPECT_LT(body->velocity().y, 0.f);

    // ASSERT rather than EXPECT, because the resting height and the wake-up below mean nothing if
    // the box never fell asleep. The limit of 600 ends the wait when it does not.
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 600));
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
    EXPECT_GT(log->lastCollisionContacts, 0);
    EXPECT_GT(log->lastNormal.y, 0.9f);  // from the ground towards the box

    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    // Moving the Transform teleports the body.
    box->transform()->SetPosition({4, 0.5f, 0});
    // The body takes over the Transform's new place by the end of the next frame, so one step has
    // to come before its position is read.
    world.StepFrame();
    EXPECT_NEAR(body->position().x, 4.f, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionPushesBodiesInsideItsRadiusOnly) {
    Physics::SetGravity(Vector3::zero);
    // Distances from the blast at the origin are 1, 2.5 and 4 against a radius of 3. Even the
    // nearest face of the last box, at 3.75, lies outside, so no choice of measuring point could
    // bring it in.
    GameObject* near = Box("Near", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    GameObject* edge = Box("Edge", {0, 0, 2.5f}, {0.5f, 0.5f, 0.5f}, true);
    GameObject* far = Box("Far", {-4, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    for (GameObject* object : {near, edge, far})
        object->GetComponent<Rigidbody>()->AddExplosionForce(10.f, Vector3::zero, 3.f, 0.f,
                                                             ForceMode::Impulse);
    world.StepFrame();

    const Vector3 nearVelocity = near->GetComponent<Rigidbody>()->velocity();
    const Vector3 edgeVelocity = edge->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(nearVelocity.x, 0.f);
    // With distance 1 and radius 3 the impulse is 10 * (1 - 1/3), about 6.67, and it equals the
    // speed only for a body of mass 1. Distance is taken to the box's centre: its nearest face, at
    // 0.75, would give 7.5, far outside the tolerance.
    EXPECT_NEAR(nearVelocity.magnitude(), 10.f * (1.f - 1.f / 3.f), 0.05f);  // linear fall-off
    EXPECT_GT(edgeVelocity.z, 0.f);
    EXPECT_LT(edgeVelocity.magnitude(), nearVelocity.magnitude());
    EXPECT_EQ(far->GetComponent<Rigidbody>()->velocity(), Vector3::zero);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAsDocumented) {
    Physics::SetGravity(Vector3::zero);
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // mass 2, one step of 0.02 s
    };
    // With a force of 10, Impulse gives 10 / 2 = 5 and VelocityChange ignores the mass and gives
    // 10. The two continuous modes act over the step: Force gives 10 / 2 * 0.02 = 0.1,
    // Acceleration 10 * 0.02 = 0.2.
    const Case cases[] = {{ForceMode::Impulse, 5.f},
                          {ForceMode::VelocityChange, 10.f},
                          {ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f}};
    for (const Case& c : cases) {
        GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1}, true);
        auto* body = box->GetComponent<Rigidbody>();
        body->SetMass(2.f);
        body->SetAngularDrag(0.f);
        body->AddForce({10, 0, 0}, c.mode);
        world.StepFrames(2);  // exactly one fixed step
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        // The next case creates its box at the same spot, so this one must leave the world or the
        // two would overlap and push each other.
        box->SetActive(false);
    }
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndFollowsItsTransform) {
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1, 1}, true);
    auto* body = box->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(box->transform()->position().y, 2.f, 1e-5f);
    // The target keeps y at 2, so only x changes. Two frames contain a fixed step, after which the
    // body has reached the target.
    body->MovePosition({1, 2, 0});
    world.StepFrames(2);
    EXPECT_NEAR(body->position().x, 1.f, 1e-5f);

    body->SetIsKinematic(false);
    // No ground is placed here, so once dynamic the box falls freely: about 1.2 in half a second,
    // from 2 to roughly 0.8, which is below the limit of 1.
    world.StepSeconds(0.5f);
    EXPECT_LT(box->transform()->position().y, 1.f);
}

TEST_F(RigidbodyTest, BodyCollectsChildCollidersIntoOneCompound) {
    Ground();
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetPosition({0, 2, 0});
    // The root has a body but no collider of its own, so whatever holds it up can only come from
    // the child attached afterwards.
    root->AddComponent<Rigidbody>();
    GameObject* leg = Box("Leg", {0, 1.5f, 0}, {0.2f, 1, 0.2f}, false);
    // Parenting keeps the leg's world pose, which puts its centre 0.5 below the root. Its bottom
    // is another 0.5 down, hence the expected root height of 1.
    leg->transform()->SetParent(root->transform());
    world.StepSeconds(2.f);
    // The child's box holds the root up: the root rests a leg's length above the ground.
    EXPECT_EQ(leg->GetComponent<Collider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
    EXPECT_NEAR(root->transform()->position().y, 1.f, 0.05f);
}

TEST_F(RigidbodyTest, AColliderFollowsTheBodyAboveItWhenAnyAncestorIsReparented) {
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // An object with neither body nor collider between the two. Moving it changes the body above
    // the box without touching the box's own parent, so the collider has to notice a change
    // further up.
    GameObject* mount = GameObject::Create("Mount");
    mount->transform()->SetParent(first->transform());
    GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1}, false);
    box->transform()->SetParent(mount->transform());
    auto* collider = box->GetComponent<Collider>();
    world.StepFrames(4);
    ASSERT_EQ(collider->attachedRigidbody(), first->GetComponent<Rigidbody>());
    struct Case {
        Transform* moved;
        Transform* newParent;
        GameObject* owner;  // nullptr: no body above any more
    };
    // The cases build on each other and must stay in this order: the mount takes the box from the
    // first body to the second, the box then leaves the mount for the scene root, and at last it
    // goes directly under the first body.
    const Case cases[] = {{mount->transform(), second->transform(), second},
                          {box->transform(), nullptr, nullptr},
                          {box->transform(), first->transform(), first}};
    for (const Case& c : cases) {
        c.moved->SetParent(c.newParent);
        world.StepFrames(4);  // moved boxes are re-checked only after a re-parenting
        EXPECT_EQ(collider->attachedRigidbody(),
                  c.owner != nullptr ? c.owner->GetComponent<Rigidbody>() : nullptr)
            << c.moved->name();
    }
}

TEST_F(RigidbodyTest, SolidMovedByItsTransformWakesAndPushesSleepingBox) {
    Ground();
    GameObject* box = Box("Box", {0, 0.5f, 0}, {1, 1, 1}, true);
    auto* body = box->GetComponent<Rigidbody>();
    auto* log = box->AddComponent<MessageLog>();
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic body" : "static collider");
        ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 600));
        // Read anew in each round, since the previous pusher has shifted the box.
        const float start = box->transform()->position().x;
        GameObject* pusher = Box("Pusher", {start - 2, 0.5f, 0}, {1, 1, 1}, false);
        if (kinematic) pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
        // The pusher starts with a gap of 1 between the faces, so its mere arrival must not wake
        // the box. Otherwise the wake-up checked later would prove nothing about the movement.
        world.StepFrames(3);
        ASSERT_TRUE(body->IsSleeping());
        // Tweened in until it overlaps the box by 0.3.
        for (int frame = 1; frame <= 26; ++frame) {
            // The centres start 2 apart and the boxes are 1 wide, so they touch after 20 frames of
            // 0.05. The 26 frames cover 1.3, which would leave an overlap of 0.3 if the box stayed
            // put.
            pusher->transform()->SetPosition({start - 2 + 0.05f * frame, 0.5f, 0});
            world.StepFrame();
        }
        world.StepFrames(3);
        EXPECT_FALSE(body->IsSleeping());
        EXPECT_GT(box->transform()->position().x, start + 0.1f);
        EXPECT_EQ(log->Count("CollisionEnter:Pusher"), 1);
        // Clearing the log lets the second round expect exactly one enter again, and deactivating
        // the pusher frees the box to settle before the next one is created.
        log->lines.clear();
        pusher->SetActive(false);
    }
}

TEST_F(RigidbodyTest, BoxOnAStillKinematicBodySleepsAndWakesWhenItMoves) {
    Ground();
    GameObject* platform = Box("Platform", {0, 0.5f, 0}, {4, 1, 4}, false);
    platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* box = Box("Box", {0, 2, 0}, {1, 1, 1}, true);
    auto* body = box->GetComponent<Rigidbody>();
    // A kinematic body that is not moved does not keep what rests on it awake.
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 600));
    EXPECT_NEAR(box->transform()->position().y, 1.5f, 0.02f);

    for (int frame = 1; frame <= 30; ++frame) {
        // The platform rises by 30 * 0.02 = 0.6, taking its top from 1 to 1.6. A box carried along
        // ends near 2.1, while one left behind would stay near 1.5, so 1.8 tells the two apart.
        platform->transform()->SetPosition({0, 0.5f + 0.02f * frame, 0});
        world.StepFrame();
    }
    world.StepFrames(3);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(box->transform()->position().y, 1.8f);  // carried up, not left inside
}

// Touches between sleeping bodies must last through long sleeps and through the removal of
// other bodies: waking them sends no second enter and no exit.
TEST_F(RigidbodyTest, SleepingStacksKeepTheirTouchesWhileOthersAreRemovedAndWhenWoken) {
    Ground();
    constexpr int kStacks = 4;
    const char* const levels[] = {"Bottom", "Middle", "Top"};
    std::vector<std::vector<GameObject*>> stacks(kStacks);
    for (int s = 0; s < kStacks; ++s)
        for (int level = 0; level < 3; ++level)
            stacks[s].push_back(Box(levels[level] + std::to_string(s),
                                    {3.f * static_cast<float>(s), 0.5f + 1.f * level, 0}, {1, 1, 1},
                                    true));
    auto allAsleep = [&] {
        for (const auto& stack : stacks)
            for (GameObject* box : stack)
                if (box->activeSelf() && !box->GetComponent<Rigidbody>()->IsSleeping())
                    return false;
        return true;
    };
    ASSERT_TRUE(world.RunUntil(allAsleep, 900));
    // Indexed like the stacks, by stack and then level. The logs are added only after everything
    // sleeps, so the enters from the first settling are not in them and any line in an untouched
    // stack is a false message.
    std::vector<std::vector<MessageLog*>> logs(kStacks);
    for (int s = 0; s < kStacks; ++s)
        for (GameObject* box : stacks[s]) logs[s].push_back(box->AddComponent<MessageLog>());
    world.StepSeconds(2.f);
    stacks[1][1]->SetActive(false);  // its top box stays asleep in the air until woken
    world.StepSeconds(1.f);
    for (const auto& stack : stacks)
        for (GameObject* box : stack)
            if (box->activeSelf()) box->GetComponent<Rigidbody>()->WakeUp();
    // Long enough for the top box of stack 1 to fall the height of the missing middle box and land
    // on the bottom one.
    world.StepSeconds(2.f);

    for (int s = 0; s < kStacks; ++s) {
        SCOPED_TRACE(s);
        if (s == 1) {
            // Exact lists, not counts: the new touch is the only message on either side, and
            // removing the middle box must have sent no exit to its neighbours.
            EXPECT_EQ(logs[s][2]->lines, std::vector<std::string>{"CollisionEnter:Bottom1"});
            EXPECT_EQ(logs[s][0]->lines, std::vector<std::string>{"CollisionEnter:Top1"});
            continue;
        }
        // The streamed operand is evaluated only when the check fails, so the first line is not
        // read from an empty log.
        for (const MessageLog* log : logs[s]) EXPECT_TRUE(log->lines.empty()) << log->lines[0];
    }
}

TEST_F(RigidbodyTest, ABodysOwnColliderAndALaterChildColliderBothCollide) {
    Ground();
    GameObject* root = Box("Root", {0, 3, 0}, {1, 0.2f, 1}, true);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(root->transform()->position().y, 0.1f, 0.03f);  // its own box holds it

    GameObject* leg = Box("Leg", {0, 1.5f, 0}, {0.2f, 1, 0.2f}, false);
    leg->transform()->SetParent(root->transform());
    // The leg's bottom is now 0.6 + 0.5 = 1.1 below the root. With the root still lying on the
    // ground this puts the leg underground, so the root is lifted to 2 before the world steps
    // again.
    leg->transform()->SetLocalPosition({0, -0.6f, 0});
    root->transform()->SetPosition({0, 2, 0});
    world.StepSeconds(2.f);
    EXPECT_EQ(leg->GetComponent<Collider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
    EXPECT_NEAR(root->transform()->position().y, 1.1f, 0.05f);  // now standing on the leg

    // Without the leg the root must drop back onto its own box, which shows that the compound
    // loses only the child's shape.
    leg->SetActive(false);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(root->transform()->position().y, 0.1f, 0.03f);
}

TEST_F(RigidbodyTest, ACarriedShapelessKinematicBodyLeavesBulletAndComesBackWhereItWasCarried) {
    Ground();
    GameObject* carrier = Box("Carrier", {0, 0.5f, 0}, {1, 1, 1}, false);
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* brick = Box("Brick", {1.5f, 2, 0}, {0.5f, 0.25f, 0.25f}, true);
    auto* body = brick->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    brick->transform()->SetParent(carrier->transform());
    btDiscreteDynamicsWorld& bullet = PhysicsWorld::Get().world();
    // Taken after the brick is parented and while its collider is enabled, so the count includes
    // it.
    const int before = bullet.getNumCollisionObjects();

    brick->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(bullet.getNumCollisionObjects(), before - 1);  // nothing to meet: out of Bullet
    for (int frame = 1; frame <= 20; ++frame) {
        // Twenty frames of 0.05 carry the brick from x = 1.5 to 2.5. With its body out of Bullet,
        // only the Transform hierarchy knows this, and the body has to pick up the place and the
        // speed from there.
        carrier->transform()->SetPosition({0.05f * frame, 0.5f, 0});
        world.StepFrame();
    }
    EXPECT_EQ(bullet.getNumCollisionObjects(), before - 1);

    // Dropped while moving: a dynamic body again, where the carrier took it, at the carrier's
    // speed (a dropped stack topples forwards).
    brick->transform()->SetParent(nullptr);
    body->SetIsKinematic(false);
    brick->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(bullet.getNumCollisionObjects(), before);
    EXPECT_NEAR(body->position().x, 2.5f, 1e-3f);
    EXPECT_GT(body->velocity().x, 1.f);
    world.StepSeconds(3.f);
    // 0.125 is half the brick's height and also half its depth, so a roll about its long axis
    // still passes, whereas standing on end would give 0.25.
    EXPECT_NEAR(brick->transform()->position().y, 0.125f, 0.02f);  // came down on the ground
}

}  // namespace
}  // namespace engine::testing
