#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    static constexpr float kPickerHeight = 1.1f;  // clear of the ground, low enough for bricks

    void SetUp() override {
        Ground();
        brick = Box("Brick", {0, 0.125f, 0}, {0.5f, 0.25f, 0.25f}, true);
        world.StepSeconds(3.f);  // settles, then Bullet puts it to sleep after 2 s at rest
        picker = Picker({-3, kPickerHeight, 0});
        log = picker->AddComponent<MessageLog>();
        brickLog = brick->AddComponent<MessageLog>();
    }
    void MovePickerTo(float x) {
        picker->transform()->SetPosition({x, kPickerHeight, 0});
        world.StepFrames(3);
    }

    GameObject* brick = nullptr;
    GameObject* picker = nullptr;
    MessageLog* log = nullptr;
    MessageLog* brickLog = nullptr;
};

TEST_F(TriggerTest, KinematicCapsuleMovedByTransformEntersStaysAndExitsRestingBrick) {
    ASSERT_TRUE(brick->GetComponent<Rigidbody>()->IsSleeping());
    MovePickerTo(0);
    EXPECT_EQ(log->Count("Enter:Brick"), 1);
    EXPECT_EQ(brickLog->Count("Enter:Picker"), 1);
    EXPECT_GE(log->Count("Stay:Brick"), 1);
    // Passing through a resting brick does not wake it.
    EXPECT_TRUE(brick->GetComponent<Rigidbody>()->IsSleeping());

    MovePickerTo(3);
    EXPECT_EQ(log->Count("Exit:Brick"), 1);
    EXPECT_EQ(brickLog->Count("Exit:Picker"), 1);
}

TEST_F(TriggerTest, LayerMatrixDecides) {
    struct Case {
        int brickLayer;
        int pickerLayer;
        bool ignore;
        int expectedEnters;
    };
    const Case cases[] = {{8, 9, false, 1}, {8, 9, true, 0}, {8, 8, true, 0}, {8, 10, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.brickLayer << "/" << c.pickerLayer << " ignore " << c.ignore);
        Physics::IgnoreLayerCollision(c.brickLayer, c.pickerLayer, c.ignore);
        brick->layer = c.brickLayer;
        picker->layer = c.pickerLayer;
        log->lines.clear();
        MovePickerTo(0);
        EXPECT_EQ(log->Count("Enter:Brick"), c.expectedEnters);
        MovePickerTo(-3);
        Physics::IgnoreLayerCollision(c.brickLayer, c.pickerLayer, false);
    }
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

TEST_F(TriggerTest, NoExitWhenDeactivatedOrDisabledInside) {
    MovePickerTo(0);
    ASSERT_EQ(log->Count("Enter:Brick"), 1);

    brick->SetActive(false);
    world.StepFrames(3);
    EXPECT_EQ(log->Count("Exit:Brick"), 0);

    // Coming back while still overlapping is a fresh enter.
    brick->SetActive(true);
    world.StepFrames(3);
    EXPECT_EQ(log->Count("Enter:Brick"), 2);

    picker->GetComponent<CapsuleCollider>()->SetEnabled(false);
    world.StepFrames(3);
    EXPECT_EQ(brickLog->Count("Exit:Picker"), 0);
}

class DestroyOnEnter : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider* other) override {
        Destroy(other->gameObject());
        gameObject()->SetActive(false);
        ++calls;
    }
    int calls = 0;
};

TEST_F(TriggerTest, DestroyingAndDeactivatingInsideEnterIsSafe) {
    auto* destroyer = picker->AddComponent<DestroyOnEnter>();
    Ref<GameObject> brickRef(brick);
    MovePickerTo(0);
    EXPECT_EQ(destroyer->calls, 1);
    EXPECT_FALSE(brickRef);
    // The picker left the world inside the message: the brick side got nothing after it.
    EXPECT_EQ(log->Count("Exit:Brick"), 0);
    picker->SetActive(true);
    world.StepFrames(3);
    EXPECT_EQ(log->Count("Exit:Brick"), 0);
}

TEST_F(TriggerTest, StaticTriggerMovedByItsTransformMeetsKinematicBody) {
    // A static pick-up (no body) tweened into a kinematic capsule still raises the messages.
    GameObject* pickup = GameObject::Create("Pickup");
    pickup->transform()->SetPosition({5, 1, 5});
    pickup->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* pickupLog = pickup->AddComponent<MessageLog>();
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({5, 1, 0});
    carrier->AddComponent<CapsuleCollider>();
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    world.StepFrames(3);
    EXPECT_TRUE(pickupLog->lines.empty());
    pickup->transform()->SetPosition({5, 1, 0});
    world.StepFrames(3);
    EXPECT_EQ(pickupLog->Count("Enter:Carrier"), 1);
}

TEST_F(TriggerTest, StaticTriggerMovedByItsTransformEntersAndExitsSleepingBrick) {
    // A pick-up without a body, carried by an agent through a resting pile.
    GameObject* pickup = GameObject::Create("Pickup");
    pickup->transform()->SetPosition({0, 0.125f, 3});
    auto* sphere = pickup->AddComponent<SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetIsTrigger(true);
    auto* pickupLog = pickup->AddComponent<MessageLog>();
    auto* body = brick->GetComponent<Rigidbody>();
    world.StepFrames(3);
    ASSERT_TRUE(body->IsSleeping());

    pickup->transform()->SetPosition({0, 0.125f, 0});
    world.StepFrames(3);
    EXPECT_EQ(pickupLog->Count("Enter:Brick"), 1);
    EXPECT_EQ(brickLog->Count("Enter:Pickup"), 1);

    // The brick dozes off with the pick-up inside. Growing in place keeps the touch; a short
    // step out (boxes still overlapping) ends it.
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 600));
    pickup->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    world.StepFrames(3);
    EXPECT_EQ(pickupLog->Count("Exit:Brick"), 0);
    ASSERT_TRUE(world.RunUntil([&] { return body->IsSleeping(); }, 600));
    pickup->transform()->SetPosition({0, 0.125f, 0.5f});
    world.StepFrames(3);
    EXPECT_EQ(pickupLog->Count("Exit:Brick"), 1);
    EXPECT_EQ(brickLog->Count("Exit:Pickup"), 1);
    EXPECT_EQ(pickupLog->Count("Enter:Brick"), 1);
}

}  // namespace
}  // namespace engine::testing
