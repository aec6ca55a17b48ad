/*
 * Checks how a camera maps points between world, viewport and screen space, and where its aspect,
 * pixel rect and main-camera choice come from. The helper gives a new camera a shifted and tilted
 * pose, so a mapping that ignores position or rotation fails the round trips, which run for
 * perspective and orthographic views. Two of the plain tests reset that pose to the origin to
 * compare with numbers worked out by hand. Screen resolution is static state shared between tests,
 * so the fixture sets it first and a test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math/plane.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testing::WorldTest {
protected:
    CameraTest() { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    Camera* MakeCamera(const char* name, bool orthographic) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({2.f, 5.f, -10.f});
        object->transform()->SetEulerAngles({20.f, 30.f, 0.f});
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return camera;
    }
};

struct ProjectionCase {
    bool orthographic;
    Vector3 world;
};

class CameraProjectionTest : public CameraTest,
                             public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(CameraProjectionTest, ViewportAndScreenRoundTripsAndTheRayPassesThroughThePoint) {
    Camera* camera = MakeCamera("Camera", GetParam().orthographic);
    const Vector3 world = GetParam().world;

    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // The way back works because z of the viewport point carries the depth along the view axis in
    // world units; x and y alone would give a line, not a point.
    ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
    const Vector3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);

    const Ray ray = camera->ScreenPointToRay(screen);
    const Vector3 toPoint = world - ray.origin;
    // The direction matches only for points beyond the near plane, where the ray starts; a nearer
    // point would give the opposite direction.
    ExpectNear(ray.direction, toPoint.normalized(), 1e-4f);
    // The ray starts on the near plane.
    EXPECT_NEAR(
        Vector3::Dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
        camera->nearClipPlane, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraProjectionTest,
                         ::testing::Values(ProjectionCase{false, {0.f, 0.f, 0.f}},
                                           ProjectionCase{false, {3.f, -1.f, 20.f}},
                                           ProjectionCase{true, {0.f, 0.f, 0.f}},
                                           ProjectionCase{true, {-2.f, 4.f, 8.f}}));

TEST_F(CameraTest, ViewportFollowsTheConventions) {
    Camera* camera = MakeCamera("Camera", false);
    camera->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);

    ExpectNear(camera->WorldToViewportPoint({0.f, 0.f, 7.f}), {0.5f, 0.5f, 7.f}, 1e-5f);
    const Vector3 upRight = camera->WorldToViewportPoint({1.f, 1.f, 5.f});
    EXPECT_GT(upRight.x, 0.5f);
    EXPECT_GT(upRight.y, 0.5f);
    EXPECT_LT(camera->WorldToViewportPoint({0.f, 0.f, -3.f}).z, 0.f);
    // The vertical field of view spans the viewport's height at any depth.
    const float halfHeight = 5.f * std::tan(30.f * Mathf::Deg2Rad);
    // The field of view is left at its default, so the 30 degrees holds only while that default is
    // 60. At depth 5 the top edge is 5 * tan(30) = 2.887 units up, which maps to viewport y = 1.
    EXPECT_NEAR(camera->WorldToViewportPoint({0.f, halfHeight, 5.f}).y, 1.f, 1e-4f);
    ExpectNear(camera->WorldToScreenPoint({0.f, 0.f, 7.f}), {540.f, 960.f, 7.f}, 1e-2f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera("Camera", true);
    camera->transform()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
    camera->orthographicSize = 4.f;
    // Depth 50 must not matter here: y = 0.5 + 4 / (2 * 4) = 1 at any distance.
    EXPECT_NEAR(camera->WorldToViewportPoint({0.f, 4.f, 50.f}).y, 1.f, 1e-5f);
    EXPECT_NEAR(camera->WorldToViewportPoint({4.f * camera->aspect(), 0.f, 1.f}).x, 1.f, 1e-5f);
}

TEST_F(CameraTest, AspectAndPixelsComeFromTheTargetTextureThenTheScreen) {
    Camera* camera = MakeCamera("Camera", false);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.f / 1920.f);

    RenderTexture texture(400, 200);
    camera->targetTexture = &texture;
    // The right half of a 400 x 200 texture is 200 x 200 pixels starting at x = 200, hence the
    // aspect of 1.
    camera->rect = Rect(0.5f, 0.f, 0.5f, 1.f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.f);
    EXPECT_EQ(camera->pixelRect(), Rect(200.f, 0.f, 200.f, 200.f));

    // An explicit aspect wins over the texture until ResetAspect returns to the derived value.
    camera->SetAspect(2.f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
    camera->ResetAspect();
    // The camera holds a plain pointer to a local texture and outlives it, so it is cleared here;
    // the screen then supplies the size.
    camera->targetTexture = nullptr;
    Screen::SetResolution(1920, 1080);
    // The half-width rect is still set, which is where the factor 0.5 comes from.
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f * 1920.f / 1080.f);
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Other", false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* first = MakeCamera("First", false);
    first->gameObject()->tag = "MainCamera";
    Camera* second = MakeCamera("Second", false);
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);

    // The list ignores tags, so the two untagged cameras appear, while the one on the inactive
    // object is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other, first}));
}

}  // namespace
}  // namespace engine
