/*
 * Checks the geometry helpers of the converter against transforms, a camera and raycast hits with
 * hand-computed results: visibility, world scale, angle to a point and sorting by distance. Two of
 * the helpers change what they are given, the child's scale and the hit list, and the tests pin
 * those side effects too.
 */
#include "shell/converter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class ConverterTest : public engine::testing::WorldTest {
protected:
    Transform* Make(const std::string& name, Vector3 position = Vector3::zero,
                    Transform* parent = nullptr) {
        Transform* transform = GameObject::Create(name, parent)->transform();
        transform->SetLocalPosition(position);
        return transform;
    }
};

TEST_F(ConverterTest, OnScreenIsStrictlyInsideTheViewportAndInFront) {
    // Orthographic, 10 x 10 units around the axis: world x and y map to viewport (v + 5) / 10.
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->SetAspect(1.f);
    struct Case {
        Vector3 world;
        bool onScreen;
    };
    // With (v + 5) / 10, x = -4.9 maps to 0.01 and passes, while -5 and 5 map to 0 and 1 and fail
    // because the edges are excluded. The last two points sit on the axis but behind the camera or
    // at its own depth, so depth alone rejects them.
    const Case cases[] = {
        {{0.f, 0.f, 10.f}, true},  {{-4.9f, 4.9f, 10.f}, true}, {{-5.f, 0.f, 10.f}, false},
        {{5.f, 0.f, 10.f}, false}, {{0.f, -5.f, 10.f}, false},  {{0.f, 5.f, 10.f}, false},
        {{8.f, 0.f, 10.f}, false}, {{0.f, 0.f, -10.f}, false},  {{0.f, 0.f, 0.f}, false},
    };
    for (const Case& c : cases) {
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        EXPECT_EQ(Converter::OnScreen(*camera, c.world), c.onScreen)
            << viewport.x << ", " << viewport.y << ", " << viewport.z;
    }
}

TEST_F(ConverterTest, GlobalScaleDividesOutTheParentsAndSkipsFlatAxes) {
    Transform* parent = Make("parent");
    parent->SetLocalScale({2.f, 2.f, 2.f});
    Transform* child = Make("child", Vector3::zero, parent);
    // The odd starting scale of 7 must not leak into the result: a wanted world scale of 1 under a
    // parent of 2 gives 1 / 2 = 0.5.
    child->SetLocalScale({7.f, 7.f, 7.f});
    Converter::SetGlobalScale(*child, Vector3::one);
    EXPECT_EQ(child->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(child->lossyScale(), Vector3::one);

    parent->SetLocalScale({2.f, 4.f, 0.f});
    child->SetLocalScale({7.f, 7.f, 7.f});
    // Per axis this is 3 / 2 = 1.5 and 1 / 4 = 0.25; the parent's zero z cannot be divided by, so
    // that axis stays 1. The call is no pure getter, as it leaves the child's local scale at one.
    EXPECT_EQ(Converter::GetGloballocalScale(*child, {3.f, 1.f, 5.f}), Vector3(1.5f, 0.25f, 1.f));
    EXPECT_EQ(child->localScale(), Vector3::one);
}

TEST_F(ConverterTest, CalculateAngleIsUnsignedFromTheForward) {
    Transform* walker = Make("walker", {1.f, 0.f, 1.f});
    EXPECT_FLOAT_EQ(Converter::CalculateAngle(*walker, {1.f, 0.f, 5.f}), 0.f);
    EXPECT_FLOAT_EQ(Converter::CalculateAngle(*walker, {3.f, 0.f, 1.f}), 90.f);
    // A point to the left gives the same 90 as the one to the right, so callers cannot tell the
    // side from the angle.
    EXPECT_FLOAT_EQ(Converter::CalculateAngle(*walker, {-1.f, 0.f, 1.f}), 90.f);
    walker->SetEulerAngles({0.f, 90.f, 0.f});  // now facing +x
    EXPECT_NEAR(Converter::CalculateAngle(*walker, {3.f, 0.f, 1.f}), 0.f, 1e-3f);
    EXPECT_NEAR(Converter::CalculateAngle(*walker, {1.f, 0.f, -3.f}), 90.f, 1e-3f);
}

TEST_F(ConverterTest, SortListToClosestDistanceOrdersHitPointsFromTheReference) {
    Transform* reference = Make("reference", {10.f, 0.f, 0.f});
    Transform* far = Make("far");
    Transform* near = Make("near");
    Transform* middle = Make("middle");
    // All three transforms stand at the origin, so only the hit points can decide the order. Their
    // distances from (10, 0, 0) are 10, 1 and 5, which sorts to near, middle, far. The list is
    // sorted in place and the transform of its first hit is returned, or null for an empty list.
    std::vector<RaycastHit> hits(3);
    hits[0].transform = far;
    hits[0].point = {0.f, 0.f, 0.f};
    hits[1].transform = near;
    hits[1].point = {9.f, 0.f, 0.f};
    hits[2].transform = middle;
    hits[2].point = {10.f, 5.f, 0.f};
    EXPECT_EQ(Converter::SortListToClosestDistance(hits, *reference), near);
    EXPECT_EQ(hits[1].transform, middle);
    EXPECT_EQ(hits[2].transform, far);

    std::vector<RaycastHit> none;
    EXPECT_EQ(Converter::SortListToClosestDistance(none, *reference), nullptr);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace game
