/*
 * Checks how a camera brain picks a virtual camera and moves the real camera to its pose,
 * including damping, aiming, blending and noise. The fixture puts the brain and the camera on one
 * object and makes switches instant, and the tests add virtual cameras that follow a shared
 * target. Poses are read from the real camera after a frame, so they cover the whole path from
 * target through virtual camera and brain.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraRigTest : public testing::WorldTest {
protected:
    CameraRigTest() {
        GameObject* object = GameObject::Create("Main Camera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
        // With no blend time a change of live camera is complete within one frame. The blending
        // test sets its own time once its first camera is live.
        brain->defaultBlendTime = 0.f;
        target = GameObject::Create("Target")->transform();
    }

    // A rigid (undamped) virtual camera framing the target from `distance` behind.
    VirtualCamera* MakeVirtual(const char* name, int priority, float distance) {
        auto* virtualCamera = GameObject::Create(name)->AddComponent<VirtualCamera>();
        virtualCamera->priority = priority;
        virtualCamera->Follow = target;
        virtualCamera->cameraDistance = distance;
        // Without damping the camera reaches its framing in a single step, so tests can compare
        // exact positions; those about damping set it again afterwards.
        virtualCamera->damping = Vector3::zero;
        return virtualCamera;
    }
    Vector3 cameraPosition() const { return camera->transform()->position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

TEST_F(CameraRigTest, TheBrainPlacesTheCameraAtTheLiveVirtualCameraFramingItsTarget) {
    VirtualCamera* virtualCamera = MakeVirtual("Close", 10, 5.f);
    virtualCamera->trackedObjectOffset = {0.f, 1.f, 0.f};
    virtualCamera->lens.fieldOfView = 40.f;
    target->SetPosition({3.f, 0.f, 0.f});
    world.StepFrame();

    EXPECT_EQ(brain->activeVirtualCamera(), virtualCamera);
    // The camera looks along +z, so it stands 5 behind the target in z, and the tracked offset
    // lifts it by 1: (3, 0 + 1, 0 - 5).
    ExpectNear(cameraPosition(), {3.f, 1.f, -5.f});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);

    target->SetPosition({3.f, 0.f, 10.f});
    world.StepFrame();
    ExpectNear(cameraPosition(), {3.f, 1.f, 5.f});
}

TEST_F(CameraRigTest, DampingClosesMostOfTheGapInTheDampingTime) {
    VirtualCamera* virtualCamera = MakeVirtual("Damped", 10, 5.f);
    virtualCamera->damping = {0.f, 0.f, 0.5f};
    world.StepFrame();  // snaps on its first frame
    ExpectNear(cameraPosition(), {0.f, 0.f, -5.f});

    target->SetPosition({0.f, 0.f, 10.f});
    world.StepFrame();
    // The camera has 10 to travel, from -5 to 5. Still below 0 after one frame means it has
    // covered less than half, so it did not snap.
    EXPECT_LT(cameraPosition().z, 0.f);
    world.StepSeconds(0.5f);
    // Within 0.2 of the goal, so at least 98% of the gap is closed once the damping time has
    // passed.
    EXPECT_NEAR(cameraPosition().z, 5.f, 0.2f);
}

TEST_F(CameraRigTest, LookAtTurnsTheCameraToTheTarget) {
    VirtualCamera* virtualCamera = MakeVirtual("Aim", 10, 5.f);
    // With nothing to follow, the virtual camera stays where its own Transform is and only the aim
    // acts. From (0, 10, 0) to (0, 0, 10) the direction is (0, -1, 1), normalized.
    virtualCamera->Follow = nullptr;
    virtualCamera->LookAt = target;
    virtualCamera->transform()->SetPosition({0.f, 10.f, 0.f});
    target->SetPosition({0.f, 0.f, 10.f});
    world.StepFrame();
    ExpectNear(camera->transform()->forward(), Vector3(0.f, -1.f, 1.f).normalized(), 1e-4f);
}

// The aim turns a damped camera toward a target that runs sideways; once the target stops, the
// camera settles back behind it facing the way it started, not turned for good.
TEST_F(CameraRigTest, AFollowingCameraThatLooksAtItsTargetSettlesBackToItsHeading) {
    VirtualCamera* virtualCamera = MakeVirtual("Chase", 10, 10.f);
    virtualCamera->LookAt = target;
    virtualCamera->damping = {0.4f, 0.4f, 0.6f};
    virtualCamera->transform()->SetEulerAngles({50.f, 0.f, 0.f});
    world.StepFrame();
    // Taken before the target moves; both the turn and the return are measured against it.
    const Vector3 heading = camera->transform()->forward();
    for (int step = 1; step <= 30; ++step) {
        target->SetPosition({0.5f * static_cast<float>(step), 0.f, 0.f});
        world.StepFrame();
    }
    EXPECT_GT(Vector3::Angle(camera->transform()->forward(), heading), 5.f);  // it turned
    world.StepSeconds(3.f);
    EXPECT_LT(Vector3::Angle(camera->transform()->forward(), heading), 0.5f);
    // The target stops at x = 15, and the camera must end 10 behind it along the original heading,
    // not along the direction it had while chasing.
    ExpectNear(cameraPosition(), target->position() - heading * 10.f, 0.05f);
}

TEST_F(CameraRigTest, HigherPriorityWinsAndDisablingItHandsBack) {
    VirtualCamera* low = MakeVirtual("Low", 10, 5.f);
    VirtualCamera* high = MakeVirtual("High", 20, 15.f);
    world.StepFrame();
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    ExpectNear(cameraPosition(), {0.f, 0.f, -15.f});

    high->SetEnabled(false);
    world.StepFrame();
    EXPECT_EQ(brain->activeVirtualCamera(), low);
    ExpectNear(cameraPosition(), {0.f, 0.f, -5.f});

    // Among equal priorities the most recently enabled wins.
    high->priority = 10;
    // The priority is lowered to match while the camera is still disabled, so only the order of
    // enabling can decide between the two.
    high->SetEnabled(true);
    world.StepFrame();
    EXPECT_EQ(brain->activeVirtualCamera(), high);
    Destroy(high->gameObject());
    world.StepFrames(2);
    EXPECT_EQ(brain->activeVirtualCamera(), low);
}

TEST_F(CameraRigTest, ASwitchBlendsWithEaseInOutOverTheBlendTime) {
    MakeVirtual("Near", 10, 5.f);
    world.StepFrame();
    // Set after the first camera went live and before the second exists, so just the switch to the
    // second one blends.
    brain->defaultBlendTime = 1.f;
    VirtualCamera* far = MakeVirtual("Far", 20, 15.f);

    world.StepSeconds(0.25f);
    EXPECT_TRUE(brain->isBlending());
    // The incoming camera counts as active from the start of the blend, not from its end.
    EXPECT_EQ(brain->activeVirtualCamera(), far);
    // Ease in-out: a quarter of the time covers less than a quarter of the way.
    const float quarter = (-5.f - cameraPosition().z) / 10.f;
    // The share of the way from -5 to -15 already covered; z = -6.5, for instance, gives 0.15. The
    // lower bound shows that the blend has started moving, the upper one that it is not linear.
    EXPECT_GT(quarter, 0.05f);
    EXPECT_LT(quarter, 0.25f);

    world.StepSeconds(0.25f);
    // The curve is symmetric, so half the time is also half the way.
    EXPECT_NEAR(cameraPosition().z, -10.f, 0.3f);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(brain->isBlending());
    ExpectNear(cameraPosition(), {0.f, 0.f, -15.f});
}

TEST_F(CameraRigTest, NoiseShakesTheCameraRepeatablyAroundThePose) {
    // Each run restarts the world's generator, as a run with the same seed would.
    auto shakenPositions = [this] {
        world.random() = ScriptedRandom();
        VirtualCamera* virtualCamera = MakeVirtual("Shaky", 10, 5.f);
        virtualCamera->noise.positionAmplitude = {0.5f, 0.5f, 0.f};
        virtualCamera->noise.rotationAmplitude = {2.f, 2.f, 0.f};
        virtualCamera->noise.frequency = 3.f;
        std::vector<Vector3> positions;
        for (int frame = 0; frame < 30; ++frame) {
            world.StepFrame();
            positions.push_back(cameraPosition());
        }
        // The camera has to be gone before the next run, or two equal ones would exist and the
        // second run would not start from the same scene.
        Destroy(virtualCamera->gameObject());
        world.StepFrame();
        return positions;
    };
    const std::vector<Vector3> first = shakenPositions();
    float largest = 0.f;
    for (const Vector3& position : first) {
        const float offset = (position - Vector3(0.f, 0.f, -5.f)).magnitude();
        // Noise moves x and y by at most 0.5 each and leaves z alone, so the farthest point is the
        // corner at 0.5 * sqrt(2), about 0.71.
        EXPECT_LE(offset, 0.5f * std::sqrt(2.f) + 1e-4f);
        largest = Mathf::Max(largest, offset);
    }
    // Without this check a camera that never shakes would pass the bound above and the repeat
    // below.
    EXPECT_GT(largest, 0.01f);
    EXPECT_EQ(first, shakenPositions());
}

}  // namespace
}  // namespace engine
